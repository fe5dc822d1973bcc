#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <algorithm>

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
    return loadEnglishInterfaceTexts(translator) && install(app, translator);
}

bool loadEnglishInterfaceTexts(QTranslator& translator) {
    const QStringList folders = translationFolders();
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return translator.load(QStringLiteral("vantelo_en"), folder);
    });
}

QString englishInterfaceText(const char* key) {
    static QTranslator english;
    static const bool loaded = loadEnglishInterfaceTexts(english);
    return loaded && key && *key ? english.translate(nullptr, key) : QString();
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
