#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "app/RemoteCommands.h"
#include "app/Translations.h"
#include "app/ui/MainWindow.h"
#include "journal/JournalFolder.h"
#include "platform/ScreenSourceLoader.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/SingleInstance.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void forwardSignal(int signalNumber) {
    unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] auto written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM from the session (and SIGINT, SIGHUP) end the app through its normal path, on the
// main thread.
void routeTerminationSignals(AppDelegate& delegate) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &delegate);
    QObject::connect(notifier, &QSocketNotifier::activated, &delegate, [&delegate] {
        unsigned char byte = 0;
        [[maybe_unused]] auto got = ::read(g_signalPipe[0], &byte, 1);
        delegate.applicationWillTerminate();
    });
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void describeOptions(QCommandLineParser& parser, const QCommandLineOption& textKeys,
                     const QCommandLineOption& screenSource) {
    parser.setApplicationDescription(
        QStringLiteral("Records the screen, trims the recording and saves it as an animated GIF "
                       "or WebP image."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(textKeys);
    parser.addOption(screenSource);
    for (const RemoteCommandOption& option : remoteCommandOptions()) {
        parser.addOption(QCommandLineOption(QLatin1String(option.name),
                                            QString::fromLatin1(option.description)));
    }
}

// --help and --version only print: they answer in a terminal without a display too.
bool asksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}

// --record, --pause and --stop are for the app that runs; they need no display.
bool asksRunningInstance(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const RemoteCommandOption& option : remoteCommandOptions()) {
            if (argument == std::string("--") + option.name) {
                return true;
            }
        }
    }
    return false;
}

// The folder that holds the working folders, locked itself when the state folder cannot hold
// the lock file.
QString workingDataFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

platform::SingleInstance oneInstance() {
    return platform::SingleInstance(QString::fromStdString(journal::journalFolder().string()),
                                    platform::SingleInstance::runtimeFolder(),
                                    QStringLiteral("vantelo"));
}

// A start that must not run beside the one that holds the lock says why.
void reportNotRunning(const platform::SingleInstance& instance,
                      platform::SingleInstance::Role role) {
    if (role == platform::SingleInstance::Role::Unusable) {
        std::fprintf(stderr, "Vantelo: cannot take the one-instance lock: %s\n",
                     qPrintable(instance.error()));
        return;
    }
    std::fprintf(stderr,
                 "Vantelo: the running Vantelo could not be reached (%s). It holds %s; is "
                 "XDG_RUNTIME_DIR the same as its own?\n",
                 qPrintable(instance.error()), qPrintable(instance.lockPath()));
}

void reportRefusals(const platform::SingleInstance& instance) {
    for (const QString& refusal : instance.refusals()) {
        std::fprintf(stderr, "Vantelo: %s\n", qPrintable(refusal));
    }
}

int handToRunningInstance(const QStringList& commands) {
    platform::SingleInstance instance = oneInstance();
    instance.setFallbackLockFolder(workingDataFolder());
    const platform::SingleInstance::Role role = instance.claim(commands);
    switch (role) {
        case platform::SingleInstance::Role::Delivered:
            return 0;
        case platform::SingleInstance::Role::Refused:
            reportRefusals(instance);
            return 3;
        case platform::SingleInstance::Role::Failed:
        case platform::SingleInstance::Role::Unusable:
            reportNotRunning(instance, role);
            return 1;
        case platform::SingleInstance::Role::Running:
            break;
    }
    std::fprintf(stderr, "Vantelo is not running: --%s needs a running Vantelo.\n",
                 qPrintable(commands.join(QStringLiteral(" --"))));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The screen source decides Qt's platform, so it is picked before the application exists.
    platform::ScreenSourceLoader screenSourceLoader(platform::requestedScreenSource(
        {argv + 1, argv + argc},
        qEnvironmentVariable(platform::kScreenSourceVariable).toStdString()));
    screenSourceLoader.choosePlatform();
    QApplication::setApplicationName(QStringLiteral("Vantelo"));
    QApplication::setOrganizationName(QStringLiteral("Vantelo"));
    QApplication::setApplicationVersion(QStringLiteral(VANTELO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vantelo.Vantelo"));
    const QCommandLineOption textKeys(
        QStringLiteral("text-keys"),
        QStringLiteral("Show the interface text keys instead of the texts."));
    const QCommandLineOption screenSourceOption(
        QLatin1String(platform::kScreenSourceOption),
        QStringLiteral("Record through NAME: x11, portal or none (default: what the desktop "
                       "offers; also VANTELO_SCREEN_SOURCE)."),
        QStringLiteral("NAME"));
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        describeOptions(parser, textKeys, screenSourceOption);
        parser.process(core);
        return 0;
    }
    if (asksRunningInstance(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        describeOptions(parser, textKeys, screenSourceOption);
        parser.process(core);
        return handToRunningInstance(remoteCommandsFor(parser.optionNames()));
    }
    QApplication app(argc, argv);

    QCommandLineParser parser;
    describeOptions(parser, textKeys, screenSourceOption);
    parser.process(app);

    // A second instance would empty the working folders under the first one's recording.
    platform::SingleInstance instance = oneInstance();
    instance.setFallbackLockFolder(workingDataFolder());
    const platform::SingleInstance::Role role = instance.claim({QStringLiteral("activate")});
    switch (role) {
        case platform::SingleInstance::Role::Delivered:
            return 0;
        case platform::SingleInstance::Role::Refused:
            reportRefusals(instance);
            return 1;
        case platform::SingleInstance::Role::Failed:
        case platform::SingleInstance::Role::Unusable:
            reportNotRunning(instance, role);
            return 1;
        case platform::SingleInstance::Role::Running:
            break;
    }

    QTranslator translator;
    if (!parser.isSet(textKeys)) {
        installInterfaceTranslation(app, translator);
    }

    platform::QtDialogs dialogs;
    AppEnvironment environment;
    environment.dialogs = &dialogs;
    std::unique_ptr<platform::ScreenSource> screenSource =
        screenSourceLoader.load(environment.settingsFile);
    environment.screenSource = screenSource.get();
    environment.executableDir = QCoreApplication::applicationDirPath();
    environment.pathVariable = qEnvironmentVariable("PATH");
    AppDelegate delegate(std::move(environment));
    routeTerminationSignals(delegate);
    instance.refusalOf = [&delegate](const QString& command) {
        return delegate.refusalOfRemoteCommand(command);
    };
    instance.onCommand = [&delegate](const QString& command) {
        delegate.runRemoteCommand(command);
    };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);

    delegate.awakeFromNib();
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
