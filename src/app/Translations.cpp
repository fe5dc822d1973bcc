#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

QStringList translationFolders() {
    const QString appDir = QCoreApplication::applicationDirPath();
    return {
        appDir + QStringLiteral("/../share/vantelo/translations"),
        QStringLiteral(VANTELO_INSTALL_DATADIR "/translations"),
        QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR),
    };
}

}  // namespace

bool installInterfaceTranslation(QCoreApplication& app, QTranslator& translator) {
    const QStringList folders = translationFolders();
    for (const QString& folder : folders) {
        if (translator.load(QLocale(), QStringLiteral("vantelo"), QStringLiteral("_"), folder)) {
            return app.installTranslator(&translator);
        }
    }
    for (const QString& folder : folders) {
        if (translator.load(QStringLiteral("vantelo_en"), folder)) {
            return app.installTranslator(&translator);
        }
    }
    return false;
}
