#include "export/SaveNaming.h"

namespace exporting {

QString suggestedSaveName(const QDateTime& now, const QString& extension) {
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QStringLiteral("Vantelo ") + stamp + QLatin1Char('.') + extension;
}

}  // namespace exporting
