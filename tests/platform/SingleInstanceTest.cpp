#include "platform/desktop/SingleInstance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <vector>

#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

using platform::SingleInstance;
using Role = SingleInstance::Role;
using namespace std::chrono_literals;

QString folderOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The state folder that holds the lock and the runtime folder that holds the socket.
struct Folders {
    testsupport::TempDir root;
    std::filesystem::path state = root / "state";
    std::filesystem::path runtime = root / "runtime";
    QString lock() const { return folderOf(state); }
    QString socket() const { return folderOf(runtime); }
    Folders() { std::filesystem::create_directories(runtime); }
};

struct LaterStart {
    Role role = Role::Running;
    QStringList refusals;
    QString error;
};

// A later start, in a thread of its own, as the running instance answers from this thread's
// event loop.
LaterStart claimFromLaterStart(const QString& lockFolder, const QString& socketFolder,
                               const QStringList& commands, int boundMs = 5000) {
    auto later = std::async(std::launch::async, [=] {
        SingleInstance instance(lockFolder, socketFolder, QStringLiteral("vantelo"));
        instance.setAnswerBound(boundMs);
        LaterStart result;
        result.role = instance.claim(commands);
        result.refusals = instance.refusals();
        result.error = instance.error();
        return result;
    });
    testsupport::waitUntil([&] { return later.wait_for(0s) == std::future_status::ready; },
                           4 * boundMs);
    return later.get();
}

// Turns a nested event loop, as a modal window does, until `condition` holds or the bound.
template <typename Condition>
void runNestedLoopUntil(Condition condition, int boundMs = 5000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(SingleInstance, ALaterStartHandsItsCommandsToTheRunningOneAndReadsItsAnswers) {
    Folders folders;
    SingleInstance running(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    QStringList received;
    running.onCommand = [&received](const QString& command) { received << command; };
    running.refusalOf = [](const QString& command) {
        return command == QLatin1String("record") ? QStringLiteral("An export is running.\nWait.")
                                                  : QString();
    };
    ASSERT_EQ(running.claim({QStringLiteral("activate")}), Role::Running);

    LaterStart plain = claimFromLaterStart(folders.lock(), folders.socket(), {"activate"});
    EXPECT_EQ(plain.role, Role::Delivered) << plain.error.toStdString();
    EXPECT_TRUE(plain.refusals.isEmpty());

    LaterStart refused =
        claimFromLaterStart(folders.lock(), folders.socket(), {"activate", "record", "stop"});
    EXPECT_EQ(refused.role, Role::Refused) << refused.error.toStdString();
    EXPECT_EQ(refused.refusals, QStringList{QStringLiteral("An export is running. Wait.")});

    // A refused command does not run; the others do, in order.
    EXPECT_EQ(received, (QStringList{"activate", "activate", "stop"}));

    // Only the user may connect.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(running.socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(
        QDir(folders.socket()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("vantelo.socket")})
        << "nothing of the private binding is left";
}

// The lock lives with the working data, the socket in the runtime folder: a later start whose
// runtime folder differs (or that has none) finds the lock held and nobody to talk to. It must
// not run beside the first.
TEST(SingleInstance, ALaterStartWithAnotherRuntimeFolderDoesNotRunBesideTheFirst) {
    Folders folders;
    SingleInstance running(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    ASSERT_EQ(running.claim({}), Role::Running);
    EXPECT_TRUE(QFile::exists(QDir(folders.lock()).filePath(QStringLiteral("vantelo.lock"))));
    EXPECT_FALSE(QFile::exists(QDir(folders.socket()).filePath(QStringLiteral("vantelo.lock"))));

    const std::filesystem::path otherRuntime = folders.root / "other-runtime";
    std::filesystem::create_directories(otherRuntime);
    for (const QString& socketFolder : {folderOf(otherRuntime), QString()}) {
        SCOPED_TRACE(socketFolder.toStdString());
        LaterStart later = claimFromLaterStart(folders.lock(), socketFolder, {"activate"}, 300);
        EXPECT_EQ(later.role, Role::Failed);
        EXPECT_FALSE(later.error.isEmpty());
    }
}

// A lock path that cannot hold a lock is an error with a message, never a second instance.
TEST(SingleInstance, ALockPathThatCannotHoldTheLockIsAnErrorNotASecondInstance) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& lock);
        const char* message;
    } cases[] = {
        {"a folder", [](const auto& lock) { std::filesystem::create_directories(lock); },
         "Is a directory"},
        {"a link",
         [](const auto& lock) {
             testsupport::writeFile(lock.parent_path() / "elsewhere", "");
             std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
         },
         "symbolic link"},
        {"a FIFO", [](const auto& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         "not a regular file"},
        {"a state folder that is a file",
         [](const auto& lock) { testsupport::writeFile(lock.parent_path(), ""); },
         "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        std::filesystem::create_directories(folders.state.parent_path());
        if (std::string(c.name) != "a state folder that is a file") {
            std::filesystem::create_directories(folders.state);
        }
        c.make(folders.state / "vantelo.lock");
        SingleInstance instance(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
        EXPECT_EQ(instance.claim({QStringLiteral("activate")}), Role::Unusable);
        EXPECT_TRUE(instance.error().contains(QLatin1String(c.message)))
            << instance.error().toStdString();
        EXPECT_FALSE(QFile::exists(instance.socketPath())) << "nobody listens";
    }
}

// A state folder that cannot hold the lock file must not keep the app from running (it then
// records without its journal), nor let a second start run beside it: the working data's
// folder is locked instead, and a later start finds that lock held.
TEST(SingleInstance, AStateFolderThatCannotHoldTheLockFallsBackToTheWorkingDataFolder) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& state);
    } cases[] = {
        {"a file", [](const auto& state) { testsupport::writeFile(state, ""); }},
        {"read-only",
         [](const auto& state) {
             std::filesystem::create_directories(state);
             ::chmod(state.c_str(), 0500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "read-only" && ::geteuid() == 0) {
            continue;  // root writes anywhere
        }
        Folders folders;
        const std::filesystem::path documents = folders.root / "Documents";
        std::filesystem::create_directories(documents);
        c.make(folders.state);
        SingleInstance first(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
        first.setFallbackLockFolder(folderOf(documents));
        EXPECT_EQ(first.claim({QStringLiteral("activate")}), Role::Running);
        EXPECT_EQ(first.lockPath(), folderOf(documents));

        // Another runtime folder: the lock alone must keep this one from running.
        const std::filesystem::path otherRuntime = folders.root / "other-runtime";
        std::filesystem::create_directories(otherRuntime);
        SingleInstance second(folders.lock(), folderOf(otherRuntime), QStringLiteral("vantelo"));
        second.setFallbackLockFolder(folderOf(documents));
        second.setAnswerBound(300);
        EXPECT_EQ(second.claim({QStringLiteral("activate")}), Role::Failed);
        ::chmod(folders.state.c_str(), 0700);
    }
}

// What a crash leaves: the lock file, a socket file nobody listens on, a lock held by a process
// that then dies. None of it keeps the next start from running.
TEST(SingleInstance, WhatACrashedInstanceLeftDoesNotBlockTheNextStart) {
    Folders folders;
    SingleInstance probe(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    std::filesystem::create_directories(folders.state);
    testsupport::writeFile(probe.lockPath().toStdString(), "12345\n");
    testsupport::writeFile(probe.socketPath().toStdString(), "");
    QProcess holder;
    // One process holds the lock on its own descriptor, as the app does, and is then killed.
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 9>\"$0\" && flock -x 9 && echo held && exec sleep 600"),
                  probe.lockPath()});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("held"));

    // Held by a live process that does not answer: this start must not run, and says so.
    SingleInstance blocked(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    blocked.setAnswerBound(300);
    EXPECT_EQ(blocked.claim({QStringLiteral("activate")}), Role::Failed);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    SingleInstance next(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    bool activated = false;
    next.onCommand = [&activated](const QString&) { activated = true; };
    EXPECT_EQ(next.claim({QStringLiteral("activate")}), Role::Running);
    EXPECT_EQ(claimFromLaterStart(folders.lock(), folders.socket(), {"activate"}).role,
              Role::Delivered);
    EXPECT_TRUE(activated);
}

TEST(SingleInstance, TheLockIsFreeOnceTheRunningInstanceEnds) {
    Folders folders;
    {
        SingleInstance first(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
        ASSERT_EQ(first.claim({}), Role::Running);
    }
    EXPECT_FALSE(QFile::exists(QDir(folders.socket()).filePath(QStringLiteral("vantelo.socket"))));
    SingleInstance second(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    EXPECT_EQ(second.claim({}), Role::Running);
}

// A command that opens a modal window turns a nested event loop, in which its peer may go away
// and be deleted; the commands after it still run, and nothing reads the peer that is gone.
// (An AddressSanitizer build of this test found the read of the deleted peer.)
TEST(SingleInstance, ACommandThatRunsANestedLoopWhileItsPeerGoesAwayIsSafe) {
    Folders folders;
    SingleInstance running(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    ASSERT_EQ(running.claim({}), Role::Running);
    QLocalSocket peer;
    QStringList received;
    running.onCommand = [&](const QString& command) {
        received << command;
        if (command == QLatin1String("nested")) {
            peer.abort();
            runNestedLoopUntil([&] { return running.findChildren<QLocalSocket*>().isEmpty(); });
            EXPECT_TRUE(running.findChildren<QLocalSocket*>().isEmpty())
                << "the peer's end was not deleted in the nested loop";
        }
    };
    peer.connectToServer(running.socketPath());
    ASSERT_TRUE(peer.waitForConnected(5000));
    peer.write("nested\nsecond\n");
    ASSERT_TRUE(peer.waitForBytesWritten(5000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (QStringList{"nested", "second"}));
}

// A line longer than a command can be is dropped whole: its tail never runs as a command, and
// the lines after it do.
TEST(SingleInstance, ALineTooLongIsDroppedWholeAndTheNextOneRuns) {
    Folders folders;
    SingleInstance running(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    QStringList received;
    running.onCommand = [&received](const QString& command) { received << command; };
    ASSERT_EQ(running.claim({}), Role::Running);
    QLocalSocket peer;
    peer.connectToServer(running.socketPath());
    ASSERT_TRUE(peer.waitForConnected(5000));
    peer.write(QByteArray(4095, 'x') + "record\nactivate\n");
    ASSERT_TRUE(peer.waitForBytesWritten(5000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }));
    QByteArray answers;
    testsupport::waitUntil([&] {
        answers += peer.readAll();
        return answers.count('\n') >= 2;
    });
    EXPECT_EQ(received, QStringList{QStringLiteral("activate")});
    EXPECT_EQ(answers, QByteArray("refused the command is too long\nok\n"));
}

// Lowers this process's descriptor limit and takes every free descriptor; gives them back at
// the end.
class DescriptorsExhausted {
  public:
    DescriptorsExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 4096);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                exhausted_ = errno == EMFILE;
                break;
            }
            taken_.push_back(fd);
        }
    }
    ~DescriptorsExhausted() { release(); }
    bool exhausted() const { return exhausted_; }
    void release() {
        for (int fd : taken_) {
            ::close(fd);
        }
        taken_.clear();
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }

  private:
    rlimit saved_{};
    std::vector<int> taken_;
    bool exhausted_ = false;
};

QString warnings;

void keepWarning(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    warnings += text + QLatin1Char('\n');
}

// Out of descriptors, the connection cannot be accepted; it waits, and is served once they are
// free again. The socket stays for the rest of the run.
TEST(SingleInstance, ServesAgainOnceFileDescriptorsAreFree) {
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    Folders folders;
    SingleInstance running(folders.lock(), folders.socket(), QStringLiteral("vantelo"));
    QStringList received;
    running.onCommand = [&received](const QString& command) { received << command; };
    ASSERT_EQ(running.claim({}), Role::Running);

    // The peer's descriptor is made before there are none left.
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(peer, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(running.socketPath());
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    {
        DescriptorsExhausted exhausted;
        ASSERT_TRUE(exhausted.exhausted());
        ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::write(peer, "activate\n", 9), 9);
        // The listener tries to accept and cannot (Qt's own server gave up here and removed
        // the socket file).
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return warnings.contains(QStringLiteral("out of file descriptors")) ||
                   !QFile::exists(running.socketPath());
        }));
        EXPECT_TRUE(received.isEmpty());
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received, QStringList{QStringLiteral("activate")});
    char answer[16] = {};
    EXPECT_EQ(::read(peer, answer, sizeof answer), 3);
    EXPECT_STREQ(answer, "ok\n");
    ::close(peer);

    EXPECT_TRUE(QFile::exists(running.socketPath()));
    EXPECT_EQ(claimFromLaterStart(folders.lock(), folders.socket(), {"activate"}).role,
              Role::Delivered);
    qInstallMessageHandler(previous);
}

}  // namespace
