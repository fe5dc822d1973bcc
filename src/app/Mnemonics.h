#pragma once

#include <QString>
#include <QStringList>

// Menu mnemonics: the letter after '&' that Alt (or the open menu) takes to its item.

// The texts of one menu, each with a mnemonic no other text in the list has. A text keeps the
// mnemonic it brings when that letter is free; else it takes the first free letter that starts
// a word, then any free letter. A Chinese, Japanese or Korean text gets a Latin letter after
// it, before a closing ellipsis: the one its English text takes, as those desktops do ("録画(&R)"
// for "Record", "Vantelo について(&A)" for "About Vantelo"), when `english` gives the menu's
// English texts and that letter is free, else the first free one.
QStringList withMnemonics(const QStringList& texts, const QStringList& english = {});

// True when the text is written in ideographs, kana or hangul, so its mnemonic goes after it.
bool takesLetterAfter(const QString& text);

// The text as it reads without its mnemonic: "録画(&R)" is "録画", "&Record" is "Record".
QString withoutMnemonic(const QString& text);

// The mnemonic letter of a text, lower case; null when it has none.
QChar mnemonicOf(const QString& text);
