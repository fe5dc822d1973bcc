#include "app/HelpTexts.h"

#include <QStringList>

#include "platform/qt/FilledInText.h"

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
        {"libwebp, libwebpmux", "BSD-3-Clause"},
        // Debian builds FFmpeg with its GPL parts (x264 among them), so the libraries it ships
        // are under the GPL rather than the LGPL most of the sources carry.
        {"FFmpeg: libavcodec, libavformat, libavutil, libswscale", "GPL-2.0-or-later",
         LicenceOf::DebiansBuild},
    };
    return libraries;
}

QString aboutText(const AboutTexts& texts) {
    QStringList lines{texts.versionLine, QString(), texts.description,  QString(),
                      texts.licence,     QString(), texts.librariesLine};
    for (const ShippedLibrary& library : shippedLibraries()) {
        const QString licence = QLatin1String(library.licence);
        lines << QStringLiteral("%1 (%2)").arg(QLatin1String(library.name),
                                               library.licenceOf == LicenceOf::DebiansBuild
                                                   ? filledInText(texts.asBuiltByDebian, {licence})
                                                   : licence);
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
