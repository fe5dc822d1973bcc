#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/AppDelegate.h"
#include "app/Log.h"
#include "app/Mnemonics.h"
#include "app/Translations.h"
#include "app/ui/MainWindow.h"
#include "recording/RecordPermission.h"
#include "recording/RecordingModel.h"
#include "recording/ScreenShareFlow.h"
#include "recording/ui/View_Record_Preview.h"

void AppDelegate::createShareFlow() {
    shareFlow_ = std::make_unique<recording::ScreenShareFlow>(recording::ScreenShareContext{
        .recording = *recording_,
        .recordingModel = *recordingModel_,
        .screenSource = environment_.screenSource,
        .window = window,
        .preview = viewRecordPreview,
        .showErrorAlert = [this](const QString& text) { showErrorAlert(text); },
    });
}

QString AppDelegate::refusalOfRemoteCommand(const QString& command) const {
    if (command == QLatin1String("activate")) {
        return {};
    }
    if (command == QLatin1String("record")) {
        return recordRefusal();
    }
    const recording::RecordControls controls = recordingModel_->recordState().controls();
    const bool waiting = shareFlow_->waitingForHiddenWindow();
    if (command == QLatin1String("pause")) {
        return controls.pause || waiting ? QString() : qtTrId(recording::kNotRecordingKey);
    }
    if (command == QLatin1String("stop")) {
        return controls.stop || waiting ? QString() : qtTrId(recording::kNotRecordingKey);
    }
    return QStringLiteral("unknown command \"%1\"").arg(command.left(100));
}

void AppDelegate::runRemoteCommand(const QString& command) {
    if (command == QLatin1String("activate")) {
        shareFlow_->showWindow();
    } else if (command == QLatin1String("record")) {
        recordFromAnywhere();
    } else if (command == QLatin1String("pause")) {
        OnRecordPause(this);
    } else if (command == QLatin1String("stop")) {
        OnRecordStop(this);
    } else {
        qCWarning(lcApp, "another start sent an unknown command: %s", qPrintable(command));
    }
}

// The tray has no terminal to answer in: a refusal is told in a message from the tray.
void AppDelegate::runTrayCommand(const QString& command) {
    const QString refusal = refusalOfRemoteCommand(command);
    if (refusal.isEmpty()) {
        runRemoteCommand(command);
    } else if (trayIcon_) {
        trayIcon_->showMessage(s_App_Name, refusal, QSystemTrayIcon::Warning);
    }
}

// While the window is hidden for a recording, the tray (where the desktop has one) still
// reaches Record, Pause, Stop and the window.
void AppDelegate::setUpTrayIcon() {
    if (trayIcon_ || !QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    trayIcon_ = new QSystemTrayIcon(window->windowIcon(), this);
    trayIcon_->setToolTip(QStringLiteral("Vantelo"));
    auto* menu = new QMenu(window);
    const struct {
        const char* textKey;
        const char* command;
    } rows[] = {
        {QT_TRID_NOOP("IDD_TRAY_RECORD"), "record"},
        {QT_TRID_NOOP("IDD_TRAY_PAUSE"), "pause"},
        {QT_TRID_NOOP("IDD_TRAY_STOP"), "stop"},
        {QT_TRID_NOOP("IDD_TRAY_SHOW"), "activate"},
    };
    QStringList texts;
    QStringList english;
    for (const auto& row : rows) {
        texts << qtTrId(row.textKey);
        english << englishInterfaceText(row.textKey);
    }
    texts = withMnemonics(texts, english);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString command = QLatin1String(rows[i].command);
        menu->addAction(texts[i], this, [this, command] { runTrayCommand(command); });
    }
    trayIcon_->setContextMenu(menu);
    connect(trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    runRemoteCommand(QStringLiteral("activate"));
                }
            });
    trayIcon_->show();
}
