#include "platform/qt/FilledInText.h"

QString filledInText(const QString& text, const QStringList& details) {
    if (!text.contains(QLatin1String("%1"))) {
        return details.isEmpty() ? text
                                 : text + QStringLiteral(" (") +
                                       details.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    switch (details.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(details[0]);
        case 2:
            return text.arg(details[0], details[1]);
        default:
            return text.arg(details[0], details[1], details[2]);
    }
}
