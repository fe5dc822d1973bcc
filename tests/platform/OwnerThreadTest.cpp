#include <gtest/gtest.h>
#include <QObject>
#include <QThread>
#include <functional>
#include <thread>

#include "platform/qt/OwnerThread.h"

namespace {

class OwnerThread : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef QT_NO_DEBUG
        GTEST_SKIP() << "Q_ASSERT is off in this build (the debug and sanitizer builds check it)";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

void onAnotherThread(const std::function<void()>& call) {
    std::thread other(call);
    other.join();
}

TEST_F(OwnerThread, AQObjectMayBeCalledOnlyOnTheThreadItLivesOn) {
    QObject owned;
    platform::assertOwnerThread(&owned);
    EXPECT_DEATH(onAnotherThread([&owned] { platform::assertOwnerThread(&owned); }),
                 "off the thread that owns the object");

    // Moved to a worker, the object belongs to the worker: the main thread may no longer call it.
    QThread worker;
    QObject moved;
    moved.moveToThread(&worker);
    EXPECT_DEATH(platform::assertOwnerThread(&moved), "off the thread that owns the object");
}

TEST_F(OwnerThread, AMainThreadClassMayBeCalledOnlyOnTheMainThread) {
    platform::assertMainThread();
    EXPECT_DEATH(onAnotherThread([] { platform::assertMainThread(); }), "off the main thread");
}

}  // namespace
