#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include "app/AppHarness.h"
#include "app/GatedTabWidget.h"
#include "app/InterfaceTexts.h"
#include "app/Translations.h"

using testsupport::AppHarness;

namespace {

TEST(Translations, EveryShippedLanguageTranslatesEveryKey) {
    QDir folder(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("vantelo_*.qm")});
    ASSERT_GE(files.size(), 3) << "English and at least two more languages";
    const QStringList keys = interfaceTextKeys();
    ASSERT_GE(keys.size(), 32);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder.filePath(file)));
        for (const QString& key : keys) {
            QString text = translator.translate(nullptr, key.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            EXPECT_NE(text, key) << key.toStdString();
        }
    }
}

TEST(Translations, TheDesktopLanguageChoosesAndEnglishIsTheFallback) {
    struct Case {
        const char* locale;
        const char* recordTab;
    } cases[] = {{"de_DE", "Aufnehmen"}, {"fr_FR", "Enregistrer"}, {"ja_JP", "Record"}};
    const QLocale original;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QTranslator translator;
        ASSERT_TRUE(installInterfaceTranslation(*QCoreApplication::instance(), translator));
        {
            AppHarness harness;
            EXPECT_EQ(harness.app().tabviewMain->tabText(0), c.recordTab);
        }
        QCoreApplication::removeTranslator(&translator);
    }
    QLocale::setDefault(original);
}

}  // namespace
