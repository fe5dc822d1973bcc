#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QThread>

namespace platform {

// The "main thread only" contracts, checked where Q_ASSERT is on (debug and sanitizer builds): a
// call from another thread ends the program at the call instead of racing quietly.

// The caller runs on the thread the object lives on.
inline void assertOwnerThread([[maybe_unused]] const QObject* owner) {
    Q_ASSERT_X(QThread::currentThread() == owner->thread(), "platform::assertOwnerThread",
               "called off the thread that owns the object");
}

// The caller runs on the application's main thread (for classes that are not QObjects).
inline void assertMainThread() {
    Q_ASSERT_X(!QCoreApplication::instance() ||
                   QThread::currentThread() == QCoreApplication::instance()->thread(),
               "platform::assertMainThread", "called off the main thread");
}

}  // namespace platform
