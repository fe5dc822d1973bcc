#include "export/ExportController.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <cstring>

#include "export/ExportSettings.h"
#include "export/FileOps.h"
#include "export/FitGifExporter.h"
#include "export/Log.h"
#include "export/SaveNaming.h"
#include "export/SaveTabEstimates.h"
#include "export/SaveTabSettings.h"
#include "export/ui/FormatChoice.h"
#include "export/ui/SaveTabFormats.h"
#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"
#include "framestore/FrameFiles.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/FileClipboard.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"
#include "platform/qt/TextKeyProperty.h"

namespace exporting {

ExportController::ExportController(ExportParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {
    services_ = {.frames = &parts_.array_Images,
                 .settings = &parts_.settings,
                 .progress = &parts_.progress,
                 .toolRunner = parts_.toolRunner,
                 .emptyFolder = parts_.emptyFolder,
                 .folderProblem =
                     [this](std::initializer_list<QString> folders) {
                         return workingFolderProblem(folders);
                     },
                 .quit = parts_.quit};
    commands_[QStringLiteral("gif")] = {parts_.controls.btnGIFExport,
                                        parts_.controls.menuitemActionGIFExport};
    commands_[QStringLiteral("webp")] = {parts_.controls.btnWebPExport,
                                         parts_.controls.menuitemActionWebPExport};
    addStandardExporters(registry_, services_);
    addFormatChoice();
    saveTab_ = new SaveTabSettings(
        {.settings = parts_.settings,
         .settingsFile = parts_.settingsFile,
         .controls = parts_.controls,
         .outputFolder = [this] { return parts_.workingPaths().s_Output_Folder; },
         .recordingRate = parts_.recordingRate,
         .referenceInputs = parts_.referenceInputs,
         .crop = parts_.crop},
        this);
    estimates_ = new SaveTabEstimates(
        {.settings = parts_.settings,
         .held = parts_.array_Images,
         .currentJob = [this] { return currentJob(); },
         .gifLabel = parts_.gifEstimateLabel,
         .webpLabel = parts_.webpEstimateLabel,
         .chosenFormat =
             [this] { return formatChoice_ ? formatChoice_->chosenFormat() : QString(); },
         .chosenLabel = formatChoice_ ? formatChoice_->estimateLabel() : nullptr},
        this);
    if (formatChoice_) {
        connect(formatChoice_, &FormatChoice::formatChosen, estimates_,
                &SaveTabEstimates::formatChanged);
    }
    fit_ = new FitGifExporter(services_, this);
    if (parts_.btnGIFFitUnder) {
        connect(parts_.btnGIFFitUnder, &QPushButton::clicked, this, &ExportController::fitGifUnder);
    }
    if (parts_.menuitemActionGIFFitUnder) {
        connect(parts_.menuitemActionGIFFitUnder, &QAction::triggered, this,
                &ExportController::fitGifUnder);
    }
}

void ExportController::setTexts(ExportTexts texts) {
    texts_ = std::move(texts);
    //: The Save tab's button and the menu item that make a GIF no larger than a given size.
    const QString fitUnder = qtTrId("IDD_FIT_UNDER");
    if (parts_.btnGIFFitUnder) {
        parts_.btnGIFFitUnder->setText(fitUnder);
    }
    if (parts_.menuitemActionGIFFitUnder) {
        parts_.menuitemActionGIFFitUnder->setText(fitUnder);
    }
}

void ExportController::fitGifUnder() {
    if (!controlsEnabled_ || !exportCanStart()) {
        return;
    }
    //: The title of the question for Fit Under's largest size.
    const std::optional<double> megabytes = parts_.dialogs->askNumber(
        parts_.window, qtTrId("IDD_FIT_UNDER_TITLE"),
        //: The question for Fit Under's largest size, in megabytes (1 MB = 1,000,000 bytes).
        qtTrId("IDD_FIT_UNDER_PROMPT"), fitMegabytes_, 0.1, 10000.0, 1);
    if (!megabytes) {
        return;
    }
    fitMegabytes_ = *megabytes;
    fit_->setTarget(static_cast<std::uint64_t>(*megabytes * 1e6));
    exportWith(*fit_);
}

void ExportController::setUpForTab(bool recordingExists) {
    saveTab_->setUpForTab(recordingExists);
    if (recordingExists) {
        estimates_->refresh();
    } else {
        estimates_->clear();
    }
    // Every file type's export command.
    controlsEnabled_ = recordingExists;
    if (formatChoice_) {
        formatChoice_->exportButton()->setEnabled(recordingExists);
    }
    for (const auto& [extension, command] : commands_) {
        if (command.button) {
            command.button->setEnabled(recordingExists);
        }
        if (command.action) {
            command.action->setEnabled(recordingExists);
        }
    }
    if (parts_.btnGIFFitUnder) {
        parts_.btnGIFFitUnder->setEnabled(recordingExists);
    }
    if (parts_.menuitemActionGIFFitUnder) {
        parts_.menuitemActionGIFFitUnder->setEnabled(recordingExists);
    }
}

void ExportController::leaveTab() {
    estimates_->stop();
}

ExportController::~ExportController() = default;

void ExportController::addExporter(std::unique_ptr<Exporter> exporter) {
    const FileType type = exporter->fileType();
    registry_.add(std::move(exporter));
    if (commands_.count(type.extension) == 0) {
        addCommand(type);
    }
}

// The format choice goes below the WebP's group; the formats the window has no button for are
// exported from it and from a menu item of their own.
void ExportController::addFormatChoice() {
    QWidget* webpGroup =
        parts_.controls.btnWebPExport ? parts_.controls.btnWebPExport->parentWidget() : nullptr;
    QWidget* column = webpGroup ? webpGroup->parentWidget() : nullptr;
    auto* layout = column ? qobject_cast<QBoxLayout*>(column->layout()) : nullptr;
    if (!layout) {
        return;
    }
    formatChoice_ =
        exporting::addFormatChoice(layout, layout->indexOf(webpGroup) + 1, parts_.settings);
    connect(formatChoice_, &FormatChoice::exportRequested, this,
            [this](const QString& extension) { exportFileType(extension); });
    for (const FileType& type : registry_.fileTypes()) {
        if (commands_.count(type.extension) == 0) {
            commands_[type.extension] = {nullptr, addMenuItem(type)};
        }
    }
}

// The button goes after the Save tab's last export button, the menu item after its last one.
void ExportController::addCommand(const FileType& type) {
    Command command;
    QPushButton* last = parts_.controls.btnWebPExport;
    command.button = new QPushButton(type.commandText, last->parentWidget());
    if (QLayout* layout = last->parentWidget()->layout()) {
        layout->addWidget(command.button);
    }
    command.button->setEnabled(controlsEnabled_);
    const QString extension = type.extension;
    connect(command.button, &QPushButton::clicked, this,
            [this, extension] { exportFileType(extension); });
    command.action = addMenuItem(type);
    commands_[extension] = command;
}

QAction* ExportController::addMenuItem(const FileType& type) {
    QAction* lastAction = parts_.controls.menuitemActionWebPExport;
    if (!lastAction) {
        return nullptr;
    }
    auto* action = new QAction(type.commandText, lastAction->parent());
    action->setProperty(kTextKeyProperty, type.commandKey);
    for (QObject* owner : lastAction->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            menu->addAction(action);
        }
    }
    action->setEnabled(controlsEnabled_);
    const QString extension = type.extension;
    connect(action, &QAction::triggered, this, [this, extension] { exportFileType(extension); });
    return action;
}

void ExportController::exportFileType(const QString& extension) {
    int choice = 0;
    if (extension == QLatin1String("gif")) {
        choice = static_cast<int>(parts_.settings.comboGIFEncoder());
    } else if (extension == QLatin1String("webp")) {
        choice = static_cast<int>(parts_.settings.comboWebPEncoder());
    }
    if (Exporter* exporter = registry_.chosen(extension, choice)) {
        exportWith(*exporter);
    }
}

ExportJob ExportController::currentJob() const {
    return {parts_.timelineFrames(), parts_.recordedFrames(), parts_.workingPaths(), texts_,
            parts_.crop ? parts_.crop() : std::nullopt};
}

void ExportController::exportWith(Exporter& exporter) {
    platform::assertOwnerThread(this);
    if (!exportCanStart()) {
        return;
    }
    saveTab_->applyPendingEdit();
    const ExportJob job = currentJob();
    const FileType type = exporter.fileType();
    const std::string variant =
        &exporter == fit_ ? "fit under " + std::to_string(fitMegabytes_) : std::string();
    if (offerKeptImage(type, job, variant)) {
        return;
    }
    if (std::optional<QString> refusal = exporter.prepare(job)) {
        if (!refusal->isEmpty()) {
            parts_.showErrorAlert(*refusal);
        }
        return;
    }
    // Held from here to the last alert: a second export waits for this one.
    parts_.settings.set_b_Export_In_Progress(true);
    running_ = &exporter;
    exporter.start(
        [this, &exporter](const ExportResult& result) { exportEnded(exporter, result); });
}

void ExportController::exportEnded(Exporter& exporter, const ExportResult& result) {
    platform::assertOwnerThread(this);
    if (result.end == ExportResult::End::Produced) {
        saveProducedImage(exporter.fileType(), result.producedPath, result.text);
    } else if (result.end == ExportResult::End::Failed && !result.text.isEmpty()) {
        parts_.showErrorAlert(result.text);
    }
    endExport();
}

void ExportController::endExport() {
    running_ = nullptr;
    parts_.progress.end();
    parts_.settings.set_b_Export_In_Progress(false);
}

void ExportController::abandonExport() {
    platform::assertOwnerThread(this);
    if (running_) {
        running_->abandon();
    }
    endExport();
}

bool ExportController::exportRunning() const {
    return running_ && running_->running();
}

bool ExportController::exportCanStart() const {
    // The interface stays live while the tools run; a click that arrives meanwhile must not
    // start a second export over the same folders and run state.
    if (parts_.settings.b_Export_In_Progress()) {
        qCInfo(lcExport, "An export is already running; the new request is ignored.");
        return false;
    }
    return true;
}

std::optional<QString> ExportController::chooseSavePath(const platform::SavePanelRequest& request) {
    for (;;) {
        std::optional<QString> chosen = parts_.dialogs->savePanel(parts_.window, request);
        if (!chosen || chosen->isEmpty()) {
            return std::nullopt;
        }
        const QString path = withFormatExtension(*chosen, request.extension);
        if (path == *chosen || !QFileInfo::exists(path)) {
            return path;
        }
        // The dialog asked about the name as typed; the name with its extension is another file.
        //: %1 is the name of a file that is there already.
        const QString question =
            filledInText(qtTrId("IDD_REPLACE_QUESTION"), {QFileInfo(path).fileName()});
        if (parts_.dialogs->ask(parts_.window, QStringLiteral("Vantelo"), question,
                                qtTrId("IDD_REPLACE"), qtTrId("IDD_CANCEL"))) {
            return path;
        }
    }
}

void ExportController::saveProducedImage(const FileType& type, const QString& producedPath,
                                         const QString& note) {
    platform::SavePanelRequest request;
    request.title = type.dialogTitle;
    request.suggestedName = suggestedSaveName(QDateTime::currentDateTime(), type.extension);
    request.canCreateDirectories = true;
    request.nameFilter = type.nameFilter;
    request.extension = type.extension;
    std::optional<QString> chosen = chooseSavePath(request);
    if (!chosen) {
        // Kept for the next export of the same selection and settings.
        keptImage_.keep(exportRecipe_, producedPath.toStdString(), note);
        return;
    }
    FileOpResult moved = moveFile(producedPath.toStdString(), chosen->toStdString());
    if (!moved) {
        qCWarning(lcExport, "%s", moved.error.c_str());
        keptImage_.keep(exportRecipe_, producedPath.toStdString(), note);
        QString reason = QString::fromLocal8Bit(std::strerror(moved.errorCode));
        parts_.showErrorAlert(filledInText(texts_.s_IDD_MOVE_FAILED, {*chosen, reason}));
        return;
    }
    if (parts_.imageSaved) {
        parts_.imageSaved();
    }
    QString text = filledInText(type.savedText, {*chosen});
    if (!note.isEmpty()) {
        text += QStringLiteral("\n\n") + note;
    }
    // The saved image is one click away in the desktop's file manager.
    //: The title of the alert that says an image was saved.
    // Or on the clipboard, to paste into a chat or an issue.
    enum Answer { OpenFolder, CopyToClipboard, Close };
    const int answer = parts_.dialogs->choose(
        parts_.window, qtTrId("IDD_SUCCESS"), text,
        //: The success alert's button that puts the saved file on the clipboard.
        {qtTrId("IDD_OPEN_FOLDER"), qtTrId("IDD_COPY_TO_CLIPBOARD"), qtTrId("IDD_CLOSE")});
    if (answer == OpenFolder) {
        const QString folder = QFileInfo(*chosen).absolutePath();
        if (!parts_.dialogs->openUrl(QUrl::fromLocalFile(folder))) {
            //: %1 is the folder the image was saved in.
            parts_.showErrorAlert(filledInText(qtTrId("IDD_FOLDER_NOT_OPENED"), {folder}));
        }
    } else if (answer == CopyToClipboard && !platform::copyFileToClipboard(*chosen)) {
        //: %1 is the saved file, which could not be read back for the clipboard.
        parts_.showErrorAlert(filledInText(qtTrId("IDD_CLIPBOARD_FAILED"), {*chosen}));
    }
}

ExportRecipe ExportController::currentRecipe(const FileType& type, const ExportJob& job) const {
    const ExportSettings& s = parts_.settings;
    auto on = [](bool value) { return std::string(value ? "1" : "0"); };
    ExportRecipe recipe;
    recipe.settings = {type.extension.toStdString(),
                       std::to_string(static_cast<int>(s.comboGIFEncoder())),
                       on(s.checkGIFDither()),
                       on(s.sizeChoice() == OutputChoice::Original),
                       s.textGIFWidth().toStdString(),
                       s.textGIFHeigth().toStdString(),
                       on(s.checkGIFKeepAspectRatio()),
                       on(s.rateChoice() == OutputChoice::Original),
                       std::to_string(s.comboGIFFPS()),
                       s.txtWebPLoops().toStdString(),
                       std::to_string(static_cast<int>(s.comboVideoQuality())),
                       std::to_string(static_cast<int>(s.comboWebMCodec())),
                       on(s.checkVideoHardware()),
                       std::to_string(static_cast<int>(s.comboWebPEncoder())),
                       on(s.checkWebPLossless()),
                       std::to_string(s.spinWebPQuality()),
                       std::to_string(job.recordedFrames)};
    if (const std::optional<trim::CropRect>& crop = job.crop) {
        recipe.settings.push_back("crop " + std::to_string(crop->x) + "," +
                                  std::to_string(crop->y) + " " + std::to_string(crop->width) +
                                  "x" + std::to_string(crop->height));
    }
    const std::string folder = job.paths.s_Output_Folder.toStdString();
    for (const trim::TimelineFrame& frame : job.frames) {
        recipe.settings.push_back(std::to_string(frame.recorded) + ":" +
                                  std::to_string(frame.duration.count()));
        if (frame.recorded < job.recordedFrames) {
            recipe.frames.push_back(stampOf(framestore::frameFilePath(folder, frame.recorded)));
        }
    }
    return recipe;
}

bool ExportController::offerKeptImage(const FileType& type, const ExportJob& job,
                                      const std::string& variant) {
    exportRecipe_ = currentRecipe(type, job);
    exportRecipe_.settings.push_back(variant);
    std::optional<KeptExport::Image> kept = keptImage_.take(exportRecipe_);
    if (!kept) {
        return false;
    }
    qCInfo(lcExport,
           "the image made by the last export is offered again; nothing it was made "
           "from has changed");
    // Held as while an encode's image is saved: nothing else may use the folders meanwhile.
    parts_.settings.set_b_Export_In_Progress(true);
    saveProducedImage(type, QString::fromStdString(kept->path), kept->note);
    parts_.settings.set_b_Export_In_Progress(false);
    return true;
}

// Before an export touches the working folders: one that went missing since start-up is made
// again; anything else at its path (a file the user put there, or a link, which would have the
// export empty and fill some other folder) is left alone and named in an alert.
std::optional<QString> ExportController::workingFolderProblem(
    std::initializer_list<QString> folders) const {
    for (const QString& folder : folders) {
        const std::string path = folder.toStdString();
        if (!framestore::ensureFolderExists(path) ||
            framestore::workingFolderState(path) != framestore::FolderState::Folder) {
            qCWarning(lcExport, "the working folder %s is not a folder", qPrintable(folder));
            return filledInText(texts_.s_IDD_FOLDER_NOT_USABLE, {folder});
        }
    }
    return std::nullopt;
}

}  // namespace exporting
