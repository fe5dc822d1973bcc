#include "support/ScriptedDialogs.h"

namespace testsupport {

void ScriptedDialogs::alert(QWidget* /*parent*/, const QString& message,
                            const QString& informativeText, const QString& button) {
    alerts.push_back({message, informativeText, button});
    if (whileAlertShown) {
        whileAlertShown();
    }
}

bool ScriptedDialogs::ask(QWidget* /*parent*/, const QString& message,
                          const QString& informativeText, const QString& accept,
                          const QString& reject) {
    alerts.push_back({message, informativeText, accept + QLatin1Char('|') + reject});
    if (whileAlertShown) {
        whileAlertShown();
    }
    if (askAnswers.empty()) {
        return false;
    }
    const bool answer = askAnswers.front();
    askAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::savePanel(QWidget* /*parent*/,
                                                  const platform::SavePanelRequest& request) {
    savePanels.push_back(request);
    if (savePanelAnswers.empty()) {
        return std::nullopt;
    }
    QString answer = savePanelAnswers.front();
    savePanelAnswers.pop_front();
    if (answer.isEmpty()) {
        return std::nullopt;
    }
    return answer;
}

bool ScriptedDialogs::openUrl(const QUrl& url) {
    openedUrls.push_back(url);
    return urlsOpen;
}

}  // namespace testsupport
