#pragma once

#include <QString>
#include <QStringList>

// Menu mnemonics: the letter after '&' that Alt (or the open menu) takes to its item.

// The texts of one menu, each with a mnemonic no other text in the list has. A text keeps the
// mnemonic it brings when that letter is free; else it takes the first free letter that starts
// a word, then any free letter. A text with no letter to take (Chinese, Japanese) gets a free
// Latin letter after it, "録画(&R)", before a closing ellipsis.
QStringList withMnemonics(const QStringList& texts);

// The text as it reads without its mnemonic: "録画(&R)" is "録画", "&Record" is "Record".
QString withoutMnemonic(const QString& text);

// The mnemonic letter of a text, lower case; null when it has none.
QChar mnemonicOf(const QString& text);
