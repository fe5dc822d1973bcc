#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include "app/AppHarness.h"
#include "app/InterfaceTexts.h"
#include "app/Translations.h"
#include "app/ui/GatedTabWidget.h"
#include "export/ExportProgress.h"
#include "export/ToolRunner.h"
#include "recording/RecordPermission.h"
#include "recording/RecordingTexts.h"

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

TEST(Translations, EveryShippedLanguageTranslatesTheExportTexts) {
    QStringList keys{"IDD_PROGRESS_WORKING", "IDD_PROGRESS_CANCEL", "IDD_FRAMES_LEFT_OUT",
                     "IDD_ABOUT_TEXT",       "IDD_WEBP_GROUP",      "IDD_WEBP_LOOPS",
                     "IDD_WEBP_EXPORT",      "IDD_WEBP_SAVED_OK",   "IDD_GIF_SAVED_AS",
                     "IDD_GIF_IMAGES",       "IDD_WEBP_IMAGES",     "IDD_REPLACE_QUESTION",
                     "IDD_REPLACE"};
    using exporting::StartFailure;
    for (StartFailure failure : {StartFailure::NotFound, StartFailure::NotExecutable,
                                 StartFailure::ArgumentListTooLong, StartFailure::Other}) {
        keys << QLatin1String(exporting::startFailureTextKey(failure));
    }
    using exporting::ExportPhase;
    for (ExportPhase phase : {ExportPhase::PaletteClip, ExportPhase::PaletteImage,
                              ExportPhase::EncodeGif, ExportPhase::EncodeWebp}) {
        keys << QLatin1String(exporting::phaseTextKey(phase));
    }
    for (const char* key : recording::kRecordingTextKeys) {
        keys << QLatin1String(key);
    }
    for (const char* key : recording::kRecordRefusalTextKeys) {
        keys << QLatin1String(key);
    }
    QDir folder(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("vantelo_*.qm")});
    ASSERT_GE(files.size(), 3);
    QTranslator english;
    ASSERT_TRUE(english.load(folder.filePath(QStringLiteral("vantelo_en.qm"))));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder.filePath(file)));
        for (const QString& key : keys) {
            const QByteArray id = key.toUtf8();
            const QString text = translator.translate(nullptr, id.constData());
            EXPECT_FALSE(text.isEmpty()) << id.constData();
            EXPECT_NE(text, key) << id.constData();
            // The details the callers fill in survive translation.
            const QString source = english.translate(nullptr, id.constData());
            for (QLatin1String marker : {QLatin1String("%1"), QLatin1String("%2")}) {
                EXPECT_EQ(text.contains(marker), source.contains(marker))
                    << id.constData() << " " << marker.data();
            }
        }
    }
}

TEST(Translations, TheDesktopLanguageChoosesAndEnglishIsTheFallback) {
    struct Case {
        const char* locale;
        const char* recordTab;
    } cases[] = {{"de_DE", "Aufnehmen"}, {"fr_FR", "Capturer"}, {"ko_KR", "Record"}};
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
