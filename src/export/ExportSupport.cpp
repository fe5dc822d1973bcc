#include <QFileInfo>
#include <cstring>

#include "app/AppDelegate.h"
#include "app/FilledInText.h"
#include "app/MainWindow.h"
#include "export/FileOps.h"
#include "export/ProcessToolRunner.h"
#include "platform/Dialogs.h"

exporting::ToolRunner& AppDelegate::toolRunner() {
    if (environment_.toolRunner) {
        return *environment_.toolRunner;
    }
    if (!ownedToolRunner_) {
        ownedToolRunner_ = std::make_unique<exporting::ProcessToolRunner>();
    }
    return *ownedToolRunner_;
}

bool AppDelegate::exportCanStart() const {
    // The monitored run turns the event loop; a click that arrives meanwhile must not start a
    // second export over the same folders and run state.
    if (b_Export_In_Progress) {
        qInfo("An export is already running; the new request is ignored.");
        return false;
    }
    return true;
}

QString AppDelegate::toolProblem(const char* tool, const QString& toolPath,
                                 const exporting::ToolResult& result,
                                 const QString& expectedOutput) const {
    const QString name = QString::fromUtf8(tool);
    if (toolPath.isEmpty()) {
        qWarning("%s is neither in the app's libexec folder nor on PATH", tool);
        return filledInText(s_IDD_TOOL_MISSING, {name});
    }
    if (!result.started()) {
        qWarning("Cannot start %s: %s", qPrintable(toolPath), result.errorText.c_str());
        return filledInText(s_IDD_TOOL_MISSING, {name});
    }
    // A killed or failing run may leave a partial file behind: only a clean exit counts.
    if (result.succeeded() && QFileInfo(expectedOutput).isFile()) {
        return {};
    }
    qWarning("%s %s; no usable %s", qPrintable(name), exporting::describe(result).c_str(),
             qPrintable(expectedOutput));
    if (!result.output.empty()) {
        qWarning("%s", result.output.c_str());
    }
    if (result.succeeded()) {
        return filledInText(s_IDD_NO_OUTPUT, {name});
    }
    return filledInText(s_IDD_TOOL_FAILED,
                        {name, QString::fromStdString(exporting::describe(result))});
}

void AppDelegate::saveProducedImage(const QString& producedPath, const QString& title,
                                    const QString& successText) {
    platform::SavePanelRequest request;
    request.title = title;
    request.suggestedName = QFileInfo(producedPath).fileName();
    request.canCreateDirectories = true;
    std::optional<QString> chosen = dialogs().savePanel(window, request);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    exporting::FileOpResult moved =
        exporting::moveFile(producedPath.toStdString(), chosen->toStdString());
    if (!moved) {
        qWarning("%s", moved.error.c_str());
        QString reason = QString::fromLocal8Bit(std::strerror(moved.errorCode));
        showErrorAlert(filledInText(s_IDD_MOVE_FAILED, {*chosen, reason}));
        return;
    }
    dialogs().alert(window, QStringLiteral("Success"), successText, QStringLiteral("Close"));
}
