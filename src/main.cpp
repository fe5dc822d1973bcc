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
#include "app/QtTextGaps.h"
#include "app/RemoteCommands.h"
#include "app/Translations.h"
#include "app/ui/MainWindow.h"
#include "journal/JournalFolder.h"
#include "platform/ScreenSourceLoader.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/qt/FilledInText.h"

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

QCommandLineOption textKeysOption() {
    //: --help's line for --text-keys.
    return QCommandLineOption(QStringLiteral("text-keys"), qtTrId("IDD_CLI_TEXT_KEYS"));
}

QCommandLineOption screenSourceOption() {
    //: --help's line for --screen-source; NAME is the option's value and stays as it is.
    return QCommandLineOption(QLatin1String(platform::kScreenSourceOption),
                              qtTrId("IDD_CLI_SCREEN_SOURCE"), QStringLiteral("NAME"));
}

void describeOptions(QCommandLineParser& parser, const QCommandLineOption& textKeys,
                     const QCommandLineOption& screenSource) {
    //: The first line of --help.
    parser.setApplicationDescription(qtTrId("IDD_APP_DESCRIPTION"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(textKeys);
    parser.addOption(screenSource);
    for (const RemoteCommandOption& option : remoteCommandOptions()) {
        parser.addOption(
            QCommandLineOption(QLatin1String(option.name), qtTrId(option.description)));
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

bool asksForTextKeys(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--text-keys") {
            return true;
        }
    }
    return false;
}

struct Translators {
    QTranslator own;
    QtTextGaps gaps{own};
    QTranslator qt;
};

void translate(QCoreApplication& app, Translators& translators, bool showKeys) {
    if (showKeys) {
        return;
    }
    installInterfaceTranslation(app, translators.own);
    app.installTranslator(&translators.gaps);
    installQtTranslation(app, translators.qt);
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

// A sentence for the person at the terminal, in the app's language; scripts read the exit code.
void tellTerminal(const QString& sentence) {
    std::fprintf(stderr, "Vantelo: %s\n", sentence.toLocal8Bit().constData());
}

// A start that must not run beside the one that holds the lock says why.
void reportNotRunning(const platform::SingleInstance& instance,
                      platform::SingleInstance::Role role) {
    if (role == platform::SingleInstance::Role::Unusable) {
        tellTerminal(filledInText(qtTrId("IDD_CLI_LOCK_FAILED"), {instance.error()}));
        return;
    }
    tellTerminal(
        filledInText(qtTrId("IDD_CLI_NOT_REACHED"), {instance.error(), instance.lockPath()}));
}

void reportRefusals(const platform::SingleInstance& instance) {
    for (const QString& refusal : instance.refusals()) {
        tellTerminal(refusal);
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
    tellTerminal(filledInText(qtTrId("IDD_CLI_NOT_RUNNING"),
                              {QStringLiteral("--") + commands.join(QStringLiteral(" --"))}));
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
    if (asksOnlyForText(argc, argv) || asksRunningInstance(argc, argv)) {
        QCoreApplication core(argc, argv);
        Translators translators;
        translate(core, translators, asksForTextKeys(argc, argv));
        QCommandLineParser parser;
        describeOptions(parser, textKeysOption(), screenSourceOption());
        parser.process(core);
        return asksOnlyForText(argc, argv)
                   ? 0
                   : handToRunningInstance(remoteCommandsFor(parser.optionNames()));
    }
    QApplication app(argc, argv);
    // Before the options are described: --help and the errors it prints are in the language.
    Translators translators;
    translate(app, translators, asksForTextKeys(argc, argv));

    QCommandLineParser parser;
    describeOptions(parser, textKeysOption(), screenSourceOption());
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
