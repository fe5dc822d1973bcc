#include "app/HelpTexts.h"

#include <QStringList>

const std::vector<ShippedLibrary>& shippedLibraries() {
    static const std::vector<ShippedLibrary> libraries = {
        {"Qt 6", "LGPL-3.0-only"},
        {"libxcb", "MIT"},
        {"PipeWire", "MIT"},
        {"libdeflate", "MIT"},
        {"libpng", "libpng-2.0"},
        {"zlib", "Zlib"},
        {"zstd", "BSD-3-Clause"},
        {"LZ4", "BSD-2-Clause"},
        {"libimagequant 2", "GPL-3.0-or-later"},
        {"giflib", "MIT"},
    };
    return libraries;
}

QString aboutText(const AboutTexts& texts) {
    QStringList lines{texts.versionLine, QString(), texts.description,  QString(),
                      texts.licence,     QString(), texts.librariesLine};
    for (const ShippedLibrary& library : shippedLibraries()) {
        lines << QStringLiteral("%1 (%2)").arg(QLatin1String(library.name),
                                               QLatin1String(library.licence));
    }
    return lines.join(QLatin1Char('\n'));
}

QString shortcutTable(const QString& commandHeading, const QString& keysHeading,
                      const std::vector<ShortcutRow>& rows) {
    QString html = QStringLiteral(
                       "<table cellspacing=\"4\"><tr><th align=\"left\">%1</th>"
                       "<th align=\"left\">%2</th></tr>")
                       .arg(commandHeading.toHtmlEscaped(), keysHeading.toHtmlEscaped());
    for (const ShortcutRow& row : rows) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(row.command.toHtmlEscaped(), row.keys.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}
