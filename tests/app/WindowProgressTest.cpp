#include <gtest/gtest.h>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <functional>

#include "app/ui/Window_Progress.h"

namespace {

TEST(WindowProgress, StartsAtZeroOfHundredAndFollowsItsRange) {
    QMainWindow main;
    main.show();
    Window_Progress progress(&main);
    EXPECT_EQ(progress.minValue(), 0.0);
    EXPECT_EQ(progress.maxValue(), 100.0);
    EXPECT_EQ(progress.doubleValue(), 0.0);
    EXPECT_EQ(progress.windowModality(), Qt::WindowModal);

    progress.beginSheet();
    EXPECT_TRUE(progress.isVisible());
    progress.setMaxValue(4);
    for (int value = 0; value <= 4; ++value) {
        progress.setDoubleValue(value);
        auto* bar = progress.progressBar();
        EXPECT_DOUBLE_EQ(static_cast<double>(bar->value()) / bar->maximum(), value / 4.0);
    }
    // A percentage past the end shows a full bar.
    progress.setMaxValue(100);
    progress.setDoubleValue(130.5);
    EXPECT_EQ(progress.progressBar()->value(), progress.progressBar()->maximum());
    EXPECT_EQ(progress.doubleValue(), 130.5);
    progress.endSheet();
    EXPECT_FALSE(progress.isVisible());
}

TEST(WindowProgress, CannotBeDismissedByThePerson) {
    QMainWindow main;
    main.show();
    Window_Progress progress(&main);
    progress.beginSheet();
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.isVisible());
    progress.close();
    EXPECT_TRUE(progress.isVisible());
    progress.endSheet();
    EXPECT_FALSE(progress.isVisible());
}

TEST(WindowProgress, EachUseGetsAFreshWindow) {
    QMainWindow main;
    auto first = std::make_unique<Window_Progress>(&main);
    first->setDoubleValue(60);
    first.reset();
    auto second = std::make_unique<Window_Progress>(&main);
    EXPECT_EQ(second->doubleValue(), 0.0);
    EXPECT_EQ(second->progressBar()->value(), 0);
}

TEST(WindowProgress, WithCancelTheButtonEscapeAndCloseEachAskToCancelOnce) {
    struct Case {
        const char* name;
        std::function<void(Window_Progress&)> act;
    };
    const Case cases[] = {
        {"the button",
         [](Window_Progress& w) { QTest::mouseClick(w.btnCancel(), Qt::LeftButton); }},
        {"Escape", [](Window_Progress& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"the window manager's close button", [](Window_Progress& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        main.show();
        Window_Progress progress(&main);
        EXPECT_FALSE(progress.btnCancel()->isVisibleTo(&progress));
        progress.setCancellable(true);
        QSignalSpy cancels(&progress, &Window_Progress::cancelRequested);
        progress.beginSheet();
        EXPECT_TRUE(progress.btnCancel()->isVisible());
        c.act(progress);
        c.act(progress);
        EXPECT_EQ(cancels.count(), 1);
        EXPECT_TRUE(progress.cancelWasRequested());
        EXPECT_FALSE(progress.btnCancel()->isEnabled());
        // The window stays until its owner has ended the tool and ends it.
        EXPECT_TRUE(progress.isVisible());
        progress.endSheet();
        EXPECT_FALSE(progress.isVisible());
        EXPECT_EQ(cancels.count(), 1);
    }
}

TEST(WindowProgress, CtrlQAsksToQuit) {
    QMainWindow main;
    main.show();
    Window_Progress progress(&main);
    progress.setCancellable(true);
    QSignalSpy quits(&progress, &Window_Progress::quitRequested);
    QSignalSpy cancels(&progress, &Window_Progress::cancelRequested);
    progress.beginSheet();
    QTest::keyClick(&progress, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits.count(), 1);
    EXPECT_EQ(cancels.count(), 0);
    progress.endSheet();
}

TEST(WindowProgress, IndeterminatePhaseWithItsName) {
    QMainWindow main;
    Window_Progress progress(&main);
    progress.setDoubleValue(5);
    progress.setPhase(QStringLiteral("Encoding the WebP image (16 frames)…"));
    progress.setIndeterminate(true);
    EXPECT_EQ(progress.labelDescription()->text(), "Encoding the WebP image (16 frames)…");
    EXPECT_EQ(progress.progressBar()->accessibleName(), progress.labelDescription()->text());
    EXPECT_EQ(progress.progressBar()->minimum(), 0);
    EXPECT_EQ(progress.progressBar()->maximum(), 0);  // a busy bar
    progress.setDoubleValue(25);
    EXPECT_EQ(progress.progressBar()->maximum(), 0);

    progress.setIndeterminate(false);
    auto* bar = progress.progressBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(bar->value()) / bar->maximum(), 0.25);
}

TEST(WindowProgress, LabelAndButtonAreTranslated) {
    struct Case {
        const char* file;
        const char* label;
        const char* cancel;
    };
    const Case cases[] = {
        {"vantelo_en", "Working, please wait…", "Cancel"},
        {"vantelo_de", "Bitte warten …", "Abbrechen"},
        {"vantelo_fr", "Traitement en cours, veuillez patienter…", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(c.file),
                                    QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        {
            QMainWindow main;
            Window_Progress progress(&main);
            EXPECT_EQ(progress.labelDescription()->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(progress.btnCancel()->text(), QString::fromUtf8(c.cancel));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
