#pragma once

#include <QString>
#include <QStringList>

// An interface text with %1, %2, %3 filled in from `details` in one pass, so a "%2" inside a path
// is never taken for a marker. A text without %1 (an untranslated key) keeps the details visible
// after it, in parentheses.
QString filledInText(const QString& text, const QStringList& details);
