#include <QSettings>
#include <QUrl>

#include "app/AppDelegate.h"
#include "app/Log.h"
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

// Only web pages are opened: the setting must not turn a help item into a file or program launcher.
void openWebPage(platform::Dialogs& dialogs, const QString& address) {
    QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCWarning(lcApp, "ignoring help address that is not a web page: %s", qPrintable(address));
        return;
    }
    dialogs.openUrl(url);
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
    openWebPage(dialogs(), addressOf(settings(), kAppHomePage));
}

void AppDelegate::OnMenuHelpCompanyHomePage(QObject* /*sender*/) {
    openWebPage(dialogs(), addressOf(settings(), kCompanyHomePage));
}

void AppDelegate::OnMenuHelpPrivacyPolicy(QObject* /*sender*/) {
    openWebPage(dialogs(), addressOf(settings(), kPrivacyPolicy));
}

void AppDelegate::OnMenuHelpSubmitTicket(QObject* /*sender*/) {
    openWebPage(dialogs(), addressOf(settings(), kSubmitTicket));
}

void AppDelegate::OnMenuAbout(QObject* /*sender*/) {
    dialogs().alert(
        window, QStringLiteral("%1 %2").arg(s_App_Name, QStringLiteral(VANTELO_VERSION)),
        //: The About box; %1 is the app's home page.
        filledInText(qtTrId("IDD_ABOUT_TEXT"), {addressOf(settings(), kAppHomePage)}), s_IDD_CLOSE);
}
