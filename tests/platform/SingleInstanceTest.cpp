#include "platform/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

using platform::SingleInstance;
using Role = SingleInstance::Role;

QString folderOf(const testsupport::TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

TEST(SingleInstance, ALaterStartHandsItsCommandsToTheRunningOne) {
    testsupport::TempDir dir;
    SingleInstance running(folderOf(dir), QStringLiteral("vantelo"));
    QStringList received;
    running.onCommand = [&received](const QString& command) { received << command; };
    ASSERT_EQ(running.claim({QStringLiteral("activate")}), Role::Running);

    for (const QStringList& commands :
         {QStringList{QStringLiteral("activate")},
          QStringList{QStringLiteral("activate"), QStringLiteral("record now")}}) {
        SingleInstance later(folderOf(dir), QStringLiteral("vantelo"));
        EXPECT_EQ(later.claim(commands), Role::Delivered);
    }
    const QStringList expected{QStringLiteral("activate"), QStringLiteral("activate"),
                               QStringLiteral("record now")};
    EXPECT_TRUE(testsupport::waitUntil([&] { return received.size() >= expected.size(); }));
    EXPECT_EQ(received, expected);

    // Only the user may connect.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(running.socketPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

// What a crash leaves: the lock file, a socket file nobody listens on, a lock held by a process
// that then dies. None of it keeps the next start from running.
TEST(SingleInstance, WhatACrashedInstanceLeftDoesNotBlockTheNextStart) {
    testsupport::TempDir dir;
    {
        SingleInstance probe(folderOf(dir), QStringLiteral("vantelo"));
        QFile lock(probe.lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("12345\n");
        QFile socket(probe.socketPath());
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }
    SingleInstance probe(folderOf(dir), QStringLiteral("vantelo"));
    QProcess holder;
    // One process holds the lock on its own descriptor, as the app does, and is then killed.
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 9>\"$0\" && flock -x 9 && echo held && exec sleep 600"),
                  probe.lockPath()});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("held"));

    // Held by a live process that does not answer: this start must not run, and says so.
    SingleInstance blocked(folderOf(dir), QStringLiteral("vantelo"));
    blocked.setAnswerBound(300);
    EXPECT_EQ(blocked.claim({QStringLiteral("activate")}), Role::Failed);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    SingleInstance next(folderOf(dir), QStringLiteral("vantelo"));
    bool activated = false;
    next.onCommand = [&activated](const QString&) { activated = true; };
    EXPECT_EQ(next.claim({QStringLiteral("activate")}), Role::Running);
    SingleInstance later(folderOf(dir), QStringLiteral("vantelo"));
    EXPECT_EQ(later.claim({QStringLiteral("activate")}), Role::Delivered);
    EXPECT_TRUE(testsupport::waitUntil([&] { return activated; }));
}

TEST(SingleInstance, TheLockIsFreeOnceTheRunningInstanceEnds) {
    testsupport::TempDir dir;
    {
        SingleInstance first(folderOf(dir), QStringLiteral("vantelo"));
        ASSERT_EQ(first.claim({}), Role::Running);
    }
    SingleInstance second(folderOf(dir), QStringLiteral("vantelo"));
    EXPECT_EQ(second.claim({}), Role::Running);
}

}  // namespace
