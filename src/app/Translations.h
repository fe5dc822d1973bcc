#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// Loads the interface texts for the user's languages, English when none of them is shipped, and
// makes the loaded language the default locale, so that numbers, dates and key names read as
// the texts around them. Returns false when no translation could be loaded (every control then
// shows its key).
bool installInterfaceTranslation(QCoreApplication& app, QTranslator& translator);

// Loads the English interface texts into `translator` without installing it; false when they
// cannot be found.
bool loadEnglishInterfaceTexts(QTranslator& translator);

// The English text of `key`, whatever language is loaded; empty when there is none.
QString englishInterfaceText(const char* key);

// Loads Qt's own texts (file dialog, message box buttons, key names, --help) for the default
// locale's language; false when the system has none for it.
bool installQtTranslation(QCoreApplication& app, QTranslator& translator);
