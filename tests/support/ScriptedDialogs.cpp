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

int ScriptedDialogs::choose(QWidget* /*parent*/, const QString& message,
                            const QString& informativeText, const QStringList& buttons) {
    alerts.push_back({message, informativeText, buttons.join(QLatin1Char('|'))});
    if (whileAlertShown) {
        whileAlertShown();
    }
    const int last = static_cast<int>(buttons.size()) - 1;
    if (!chooseAnswers.empty()) {
        const int answer = chooseAnswers.front();
        chooseAnswers.pop_front();
        return answer;
    }
    if (!askAnswers.empty()) {
        const bool yes = askAnswers.front();
        askAnswers.pop_front();
        return yes ? 0 : last;
    }
    return last;
}

std::optional<double> ScriptedDialogs::askNumber(QWidget* /*parent*/, const QString& /*title*/,
                                                 const QString& label, double /*value*/,
                                                 double /*least*/, double /*most*/,
                                                 int /*decimals*/) {
    numberQuestions.push_back(label);
    if (numberAnswers.empty()) {
        return std::nullopt;
    }
    const double answer = numberAnswers.front();
    numberAnswers.pop_front();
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
