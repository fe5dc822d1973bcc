#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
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

bool install(QCoreApplication& app, QTranslator& translator) {
    // The texts and the figures in them speak one language, whatever the desktop's formats.
    QLocale::setDefault(QLocale(translator.language()));
    return app.installTranslator(&translator);
}

}  // namespace

bool installInterfaceTranslation(QCoreApplication& app, QTranslator& translator) {
    const QStringList folders = translationFolders();
    for (const QString& folder : folders) {
        if (translator.load(QLocale(), QStringLiteral("vantelo"), QStringLiteral("_"), folder)) {
            return install(app, translator);
        }
    }
    for (const QString& folder : folders) {
        if (translator.load(QStringLiteral("vantelo_en"), folder)) {
            return install(app, translator);
        }
    }
    return false;
}

bool installQtTranslation(QCoreApplication& app, QTranslator& translator) {
    if (QLocale().language() == QLocale::English || QLocale().language() == QLocale::C) {
        return false;
    }
    if (!translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return app.installTranslator(&translator);
}
