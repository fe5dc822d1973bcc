#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QUrl>

#include "app/AppDelegate.h"
#include "app/GlobalShortcutSetup.h"
#include "app/HelpTexts.h"
#include "app/Log.h"
#include "app/Mnemonics.h"
#include "app/ui/MainWindow.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/FilledInText.h"
#include "recording/RecordingModel.h"

namespace {

struct HelpLink {
    const char* key;
    const char* defaultAddress;
};

const HelpLink kAppHomePage{"Help/AppHomePage", "https://vantelo.github.io/"};
const HelpLink kCompanyHomePage{"Help/CompanyHomePage", "https://github.com/vantelo"};
const HelpLink kPrivacyPolicy{"Help/PrivacyPolicy", "https://vantelo.github.io/privacy.html"};
const HelpLink kSubmitTicket{"Help/SubmitTicket", "https://github.com/vantelo/vantelo/issues/new"};

// The address set in the settings, else the link's own.
QString addressOf(const QSettings& settings, const HelpLink& link) {
    const QString address = settings.value(QLatin1String(link.key)).toString().trimmed();
    return address.isEmpty() ? QString::fromLatin1(link.defaultAddress) : address;
}

// Only web pages are opened: the setting must not turn a help item into a file or program
// launcher. Without a browser the address is shown, to be copied.
void openWebPage(platform::Dialogs& dialogs, QWidget* window, const QString& address) {
    QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCWarning(lcApp, "ignoring help address that is not a web page: %s", qPrintable(address));
        return;
    }
    if (!dialogs.openUrl(url)) {
        //: %1 is the web address that could not be opened.
        dialogs.alert(window, qtTrId("IDD_ERROR"),
                      filledInText(qtTrId("IDD_LINK_NOT_OPENED"), {url.toString()}),
                      qtTrId("IDD_CLOSE"));
    }
}

// Every menu item with keys, in menu order, named by its menu and itself: Record and Cut both
// have a Pause.
std::vector<ShortcutRow> menuShortcuts(const QMenuBar* bar) {
    std::vector<ShortcutRow> rows;
    for (const QAction* entry : bar->actions()) {
        const QMenu* menu = entry->menu();
        if (!menu) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty()) {
                // Redo has two: Ctrl+Shift+Z and Ctrl+Y.
                QStringList keys;
                for (const QKeySequence& key : action->shortcuts()) {
                    keys << key.toString(QKeySequence::NativeText);
                }
                rows.push_back({withoutMnemonic(entry->text()) + QStringLiteral(" ▸ ") +
                                    withoutMnemonic(action->text()),
                                keys.join(QStringLiteral(", "))});
            }
        }
    }
    return rows;
}

}  // namespace

void AppDelegate::OnMenuQuit(QObject* /*sender*/) {
    if (quitAllowed()) {
        Terminate_App();
    }
}

bool AppDelegate::quitAllowed() {
    return quitGuard.allowsQuit(dialogs(), window, recordingUnderWay(),
                                {qtTrId("IDD_QUIT_UNEXPORTED_TITLE"), qtTrId("IDD_QUIT_UNEXPORTED"),
                                 s_IDD_QUIT, s_IDD_CANCEL});
}

bool AppDelegate::recordingUnderWay() const {
    const recording::RecordStateMachine& recordState = recordingModel_->recordState();
    return recordState.status() != recording::RecordStatus::Stopped ||
           recordState.savePassRunning();
}

void AppDelegate::OnMenuTabRecord(QObject* /*sender*/) {
    selectTab(MainTab::Record);
}

void AppDelegate::OnMenuTabCut(QObject* /*sender*/) {
    selectTab(MainTab::Cut);
}

void AppDelegate::OnMenuTabGIF(QObject* /*sender*/) {
    selectTab(MainTab::GIF);
}

void AppDelegate::OnMenuActionRecordFullScreen(QObject* /*sender*/) {
    OnRecordFullScreen(this);
}

void AppDelegate::OnMenuActionRecordRegion(QObject* /*sender*/) {
    OnRecordRegion(this);
}

void AppDelegate::OnMenuActionRecordRecord(QObject* /*sender*/) {
    OnRecordRecord(this);
}

void AppDelegate::OnMenuActionRecordPause(QObject* /*sender*/) {
    OnRecordPause(this);
}

void AppDelegate::OnMenuActionRecordStop(QObject* /*sender*/) {
    OnRecordStop(this);
}

void AppDelegate::OnMenuActionRecordFPS(QObject* /*sender*/) {
    OnRecordFPS(this);
}

void AppDelegate::OnMenuActionCutPlay(QObject* /*sender*/) {
    OnCutPlay(this);
}

void AppDelegate::OnMenuActionCutPause(QObject* /*sender*/) {
    OnCutPause(this);
}

void AppDelegate::OnMenuActionCutStop(QObject* /*sender*/) {
    OnCutStop(this);
}

void AppDelegate::OnMenuActionGIFExport(QObject* /*sender*/) {
    OnGIFExport(this);
}

void AppDelegate::OnMenuHelpAppHomePage(QObject* /*sender*/) {
    openWebPage(dialogs(), window, addressOf(settings(), kAppHomePage));
}

void AppDelegate::OnMenuHelpCompanyHomePage(QObject* /*sender*/) {
    openWebPage(dialogs(), window, addressOf(settings(), kCompanyHomePage));
}

void AppDelegate::OnMenuHelpPrivacyPolicy(QObject* /*sender*/) {
    openWebPage(dialogs(), window, addressOf(settings(), kPrivacyPolicy));
}

void AppDelegate::OnMenuHelpSubmitTicket(QObject* /*sender*/) {
    openWebPage(dialogs(), window, addressOf(settings(), kSubmitTicket));
}

void AppDelegate::OnMenuAbout(QObject* /*sender*/) {
    const AboutTexts texts{
        //: The About box's version line; %1 is the version number.
        .versionLine = filledInText(qtTrId("IDD_ABOUT_VERSION"), {QStringLiteral(VANTELO_VERSION)}),
        //: The About box; %1 is the app's home page.
        .description =
            filledInText(qtTrId("IDD_ABOUT_TEXT"), {addressOf(settings(), kAppHomePage)}),
        //: The About box's licence; the licence's name and its SPDX identifier stay as they are.
        .licence = qtTrId("IDD_ABOUT_LICENCE"),
        //: The heading of the About box's list of libraries.
        .librariesLine = qtTrId("IDD_ABOUT_LIBRARIES"),
        //: A library's licence in the About box as Debian's build of it has it; %1 is its SPDX
        //: identifier, which stays as it is.
        .asBuiltByDebian = qtTrId("IDD_ABOUT_AS_BUILT_BY_DEBIAN"),
    };
    dialogs().alert(window, s_App_Name, aboutText(texts), s_IDD_CLOSE);
}

void AppDelegate::OnMenuKeyboardShortcuts(QObject* /*sender*/) {
    std::vector<ShortcutRow> rows = menuShortcuts(window->menuBar());
    //: The Cut tab's Space key, in the keyboard shortcut list.
    rows.push_back({qtTrId("IDD_SHORTCUT_PLAY_PAUSE"),
                    QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)});
    if (globalShortcuts) {
        for (const GlobalShortcutKeys& global : globalShortcutKeys(settings())) {
            if (!global.keys.isEmpty()) {
                //: A shortcut that works while another program has the focus; %1 is its command.
                rows.push_back(
                    {filledInText(qtTrId("IDD_SHORTCUT_ANYWHERE"), {qtTrId(global.textKey)}),
                     global.keys.toString(QKeySequence::NativeText)});
            }
        }
    }
    //: The column headings of the keyboard shortcut list.
    const QString table =
        shortcutTable(qtTrId("IDD_SHORTCUT_COMMAND"), qtTrId("IDD_SHORTCUT_KEYS"), rows);
    dialogs().alert(window, qtTrId("IDD_KEYBOARD_SHORTCUTS"), table, s_IDD_CLOSE);
}
