#include "export/SaveNaming.h"

namespace exporting {

QString suggestedSaveName(const QDateTime& now, const QString& extension) {
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QStringLiteral("Vantelo ") + stamp + QLatin1Char('.') + extension;
}

namespace {

bool isExtension(QStringView part) {
    if (part.isEmpty() || part.size() > 5) {
        return false;
    }
    bool letter = false;
    for (QChar c : part) {
        if (c.unicode() > 127 || !c.isLetterOrNumber()) {
            return false;
        }
        letter = letter || c.isLetter();
    }
    return letter;
}

}  // namespace

QString withFormatExtension(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    QString trimmed = path;
    while (trimmed.size() > nameStart && trimmed.endsWith(QLatin1Char('.'))) {
        trimmed.chop(1);
    }
    const qsizetype dot = trimmed.lastIndexOf(QLatin1Char('.'));
    if (dot > nameStart && isExtension(QStringView(trimmed).mid(dot + 1))) {
        return trimmed;
    }
    return trimmed + QLatin1Char('.') + extension;
}

}  // namespace exporting
