#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>

#include "app/Window_Progress.h"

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

}  // namespace
