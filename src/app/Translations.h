#pragma once

class QCoreApplication;
class QTranslator;

// Loads the interface texts for the user's languages, English when none of them is shipped.
// Returns false when no translation could be loaded (every control then shows its key).
bool installInterfaceTranslation(QCoreApplication& app, QTranslator& translator);
