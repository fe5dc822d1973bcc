#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/desktop/Dialogs.h"

namespace testsupport {

// Records every alert and link, and answers save panels from a script (cancel when it runs out).
class ScriptedDialogs : public platform::Dialogs {
  public:
    struct Alert {
        QString message;
        QString informativeText;
        QString button;
    };

    void alert(QWidget* parent, const QString& message, const QString& informativeText,
               const QString& button) override;
    // Recorded in `alerts` with both buttons ("accept|reject"); answered from `askAnswers`,
    // no when it runs out.
    bool ask(QWidget* parent, const QString& message, const QString& informativeText,
             const QString& accept, const QString& reject) override;
    // Recorded in `alerts` with its buttons ("a|b|c"); answered from `chooseAnswers`, else from
    // `askAnswers` (yes: the first button), else the last button.
    int choose(QWidget* parent, const QString& message, const QString& informativeText,
               const QStringList& buttons) override;
    // Recorded in `numberQuestions` (the label); answered from `numberAnswers`, cancelled when
    // it runs out.
    std::optional<double> askNumber(QWidget* parent, const QString& title, const QString& label,
                                    double value, double least, double most, int decimals) override;
    std::optional<QString> savePanel(QWidget* parent,
                                     const platform::SavePanelRequest& request) override;
    // Recorded in `openedUrls`; answers `urlsOpen`.
    bool openUrl(const QUrl& url) override;

    std::vector<Alert> alerts;
    // Runs while an alert or a question is up, as the timers do in a real alert's event loop.
    std::function<void()> whileAlertShown;
    std::deque<bool> askAnswers;
    std::deque<int> chooseAnswers;
    std::vector<QString> numberQuestions;
    std::deque<double> numberAnswers;
    std::vector<platform::SavePanelRequest> savePanels;
    // Paths to answer with, in order; an empty one cancels.
    std::deque<QString> savePanelAnswers;
    std::vector<QUrl> openedUrls;
    // False: the desktop has no program to open links and folders with.
    bool urlsOpen = true;
};

}  // namespace testsupport
