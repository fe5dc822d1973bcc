#include "export/ExportController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <cstring>
#include <filesystem>

#include "export/BuiltInGifFlow.h"
#include "export/ExportCopies.h"
#include "export/ExportGuard.h"
#include "export/FileOps.h"
#include "export/GifExportPlan.h"
#include "export/GifSettings.h"
#include "export/ProgressParser.h"
#include "export/SaveNaming.h"
#include "export/ToolRunner.h"
#include "export/WebpExportPlan.h"
#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"
#include "platform/Dialogs.h"
#include "platform/FilledInText.h"
#include "platform/ProgressSheet.h"
#include "platform/TextNumbers.h"
#include "region/CaptureMode.h"

namespace exporting {

namespace {

void logLine(const std::string& line) {
    qWarning("%s", line.c_str());
}

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// "%ld" of a size truncated toward zero.
QString wholeNumberText(double value) {
    return QString::number(truncateToInt64(value));
}

}  // namespace

ExportController::ExportController(ExportContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    connectGIFSettings();
    builtInGif_ = new BuiltInGifFlow(
        context_,
        {.foldersUsable =
             [this](std::initializer_list<QString> folders) {
                 return workingFoldersUsable(folders);
             },
         .saveProduced =
             [this](const QString& produced) {
                 saveProducedImage(produced,
                                   QStringLiteral("Select a folder to save the GIF image"),
                                   context_.texts.s_IDD_GIF_SAVED_OK);
             }},
        this);
}

void ExportController::OnGIFExport() {
    if (!exportCanStart()) {
        return;
    }
    if (builtInGif_->chosenEncoder() == GifEncoderKind::BuiltIn) {
        builtInGif_->OnGIFExport();
        return;
    }
    const ExportTexts& texts = context_.texts;
    ExportGuard guard(context_.b_Export_In_Progress);
    const std::uint64_t first = context_.uFirstFrame;
    const std::uint64_t last = context_.uLastFrame;
    if (!hasEnoughFrames(first, last)) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    context_.i_Orig_Duration_in_Seconds =
        durationEstimateSeconds(first, last, context_.u_Record_Current_FPS);
    std::optional<GifDimensions> size =
        gifDimensionsFromTexts(context_.controls.textGIFWidth->text().toStdString(),
                               context_.controls.textGIFHeigth->text().toStdString());
    if (!size) {
        context_.showErrorAlert(texts.s_IDD_INVALID_DIMENSION);
        return;
    }
    const QString& ffmpegPath = context_.sffmpegPath;
    if (ffmpegPath.isEmpty()) {
        context_.showErrorAlert(toolProblem("ffmpeg", ffmpegPath, {}, {}));
        return;
    }
    if (!workingFoldersUsable(
            {context_.s_Output_Folder, context_.s_Export_Folder, context_.s_Pallete_Folder})) {
        return;
    }

    const std::string exportFolder = context_.s_Export_Folder.toStdString();
    const std::string paletteFolder = context_.s_Pallete_Folder.toStdString();
    const std::string ffmpeg = ffmpegPath.toStdString();

    context_.emptyFolder(context_.s_Export_Folder);
    context_.progress.begin(100.0);
    // Let the sheet draw once before the blocking runs hold the main thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    context_.emptyFolder(context_.s_Pallete_Folder);

    copyExportFrames(first, last, context_.s_Output_Folder.toStdString(), exportFolder,
                     paletteFolder, logLine);

    // A failed run ends the export: the sheet goes first, then the alert says why.
    auto failed = [this, &ffmpegPath](const ToolResult& result, const std::string& output) {
        QString problem = toolProblem("ffmpeg", ffmpegPath, result, QString::fromStdString(output));
        if (problem.isEmpty()) {
            return false;
        }
        context_.progress.end();
        context_.showErrorAlert(problem);
        return true;
    };
    // Each run's output is removed first: without an overwrite switch ffmpeg refuses to replace it.
    ToolRunner& runner = context_.toolRunner();
    const std::string clip = paletteClipPath(paletteFolder);
    removeFileIfPresent(clip);
    if (failed(runner.run(ffmpeg, paletteClipArguments(paletteFolder)), clip)) {
        return;
    }
    const std::string palette = paletteImagePath(paletteFolder);
    removeFileIfPresent(palette);
    if (failed(runner.run(ffmpeg, paletteImageArguments(paletteFolder)), palette)) {
        return;
    }

    const std::int64_t rate =
        gifFrameRate(context_.controls.comboGIFFPS->currentIndex(), context_.u_Record_Current_FPS);
    std::vector<std::string> encode = gifEncodeArguments(exportFolder, paletteFolder, rate, *size);
    const std::string gif = gifOutputPath(exportFolder);
    removeFileIfPresent(gif);

    context_.progress.setValue(0.0);
    context_.u_Type_Progress = 0;
    context_.terminated = false;
    ToolResult run3 =
        runner.runMonitored(ffmpeg, encode, [this](const std::string& bytes) { errData(bytes); });
    toolTerminated();
    if (failed(run3, gif)) {
        return;
    }

    saveProducedImage(QString::fromStdString(gif),
                      QStringLiteral("Select a folder to save the GIF image"),
                      texts.s_IDD_GIF_SAVED_OK);
}

void ExportController::errData(const std::string& bytes) {
    if (bytes.empty() || context_.terminated || context_.u_Type_Progress != 0 ||
        !context_.progress.isOpen()) {
        return;
    }
    if (std::optional<std::int64_t> seconds = progressSecondsFromChunk(bytes)) {
        context_.progress.setValue(progressPercent(*seconds, context_.i_Orig_Duration_in_Seconds));
    }
}

void ExportController::toolTerminated() {
    context_.terminated = true;
    if (context_.u_Type_Progress == 0) {
        context_.progress.end();
    }
}

void ExportController::Generate_WebP() {
    if (!exportCanStart()) {
        return;
    }
    const ExportTexts& texts = context_.texts;
    const GifControls& controls = context_.controls;
    ExportGuard guard(context_.b_Export_In_Progress);
    const std::uint64_t first = context_.uFirstFrame;
    const std::uint64_t last = context_.uLastFrame;
    if (!hasEnoughFrames(first, last)) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    // The WebP does not use the GIF size, but refuses the same settings the GIF export refuses.
    if (platform::integerValue(controls.textGIFWidth->text().toStdString()) == 0 ||
        platform::integerValue(controls.textGIFHeigth->text().toStdString()) == 0) {
        context_.showErrorAlert(texts.s_IDD_INVALID_DIMENSION);
        return;
    }
    // img2webp refuses a count outside 0 .. 65535 with a bare exit status; say so beforehand.
    const std::string loops = controls.txtWebPLoops->text().toStdString();
    if (!webpLoopCount(loops)) {
        context_.showErrorAlert(texts.s_IDD_INVALID_LOOP_COUNT);
        return;
    }
    const QString& img2webpPath = context_.simg2webpPath;
    if (img2webpPath.isEmpty()) {
        context_.showErrorAlert(toolProblem("img2webp", img2webpPath, {}, {}));
        return;
    }
    // The WebP is made beside the frames; the export folder is only emptied.
    if (!workingFoldersUsable({context_.s_Output_Folder})) {
        return;
    }
    context_.emptyFolder(context_.s_Export_Folder);

    const std::string outputFolder = context_.s_Output_Folder.toStdString();
    const std::string webp = webpOutputPath(outputFolder);
    // An image left by an earlier export must not pass for this one's when the tool fails.
    if (FileOpResult removed = removeFileIfPresent(webp); !removed) {
        qWarning("%s", removed.error.c_str());
    }
    std::vector<std::string> arguments =
        webpArguments(first, last, loops, context_.u_Record_Current_FPS, outputFolder, isFile);
    ToolResult result = context_.toolRunner().run(img2webpPath.toStdString(), arguments);
    qInfo("%s", result.output.c_str());

    if (QString problem =
            toolProblem("img2webp", img2webpPath, result, QString::fromStdString(webp));
        !problem.isEmpty()) {
        context_.showErrorAlert(problem);
        return;
    }
    saveProducedImage(QString::fromStdString(webp),
                      QStringLiteral("Select a folder to save the WebP image"),
                      QStringLiteral("Success"));
}

bool ExportController::exportCanStart() const {
    // The monitored run turns the event loop; a click that arrives meanwhile must not start a
    // second export over the same folders and run state.
    if (context_.b_Export_In_Progress) {
        qInfo("An export is already running; the new request is ignored.");
        return false;
    }
    return true;
}

QString ExportController::toolProblem(const char* tool, const QString& toolPath,
                                      const ToolResult& result,
                                      const QString& expectedOutput) const {
    const ExportTexts& texts = context_.texts;
    const QString name = QString::fromUtf8(tool);
    if (toolPath.isEmpty()) {
        qWarning("%s is neither in the app's libexec folder nor on PATH", tool);
        return filledInText(texts.s_IDD_TOOL_MISSING, {name});
    }
    if (!result.started()) {
        qWarning("Cannot start %s: %s", qPrintable(toolPath), result.errorText.c_str());
        return filledInText(texts.s_IDD_TOOL_MISSING, {name});
    }
    // A killed or failing run may leave a partial file behind: only a clean exit counts.
    if (result.succeeded() && QFileInfo(expectedOutput).isFile()) {
        return {};
    }
    qWarning("%s %s; no usable %s", qPrintable(name), describe(result).c_str(),
             qPrintable(expectedOutput));
    if (!result.output.empty()) {
        qWarning("%s", result.output.c_str());
    }
    if (result.succeeded()) {
        return filledInText(texts.s_IDD_NO_OUTPUT, {name});
    }
    return filledInText(texts.s_IDD_TOOL_FAILED, {name, QString::fromStdString(describe(result))});
}

void ExportController::saveProducedImage(const QString& producedPath, const QString& title,
                                         const QString& successText) {
    platform::SavePanelRequest request;
    request.title = title;
    request.suggestedName =
        suggestedSaveName(QDateTime::currentDateTime(), QFileInfo(producedPath).suffix());
    request.canCreateDirectories = true;
    std::optional<QString> chosen = context_.dialogs->savePanel(context_.window, request);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    FileOpResult moved = moveFile(producedPath.toStdString(), chosen->toStdString());
    if (!moved) {
        qWarning("%s", moved.error.c_str());
        QString reason = QString::fromLocal8Bit(std::strerror(moved.errorCode));
        context_.showErrorAlert(filledInText(context_.texts.s_IDD_MOVE_FAILED, {*chosen, reason}));
        return;
    }
    if (context_.imageSaved) {
        context_.imageSaved();
    }
    // The saved image is one click away in the desktop's file manager.
    if (context_.dialogs->ask(context_.window, QStringLiteral("Success"), successText,
                              qtTrId("IDD_OPEN_FOLDER"), QStringLiteral("Close"))) {
        context_.dialogs->openUrl(QUrl::fromLocalFile(QFileInfo(*chosen).absolutePath()));
    }
}

// Before an export touches the working folders: one that went missing since start-up is made
// again; anything else at its path (a file the user put there, or a link, which would have the
// export empty and fill some other folder) is left alone and named in an alert.
bool ExportController::workingFoldersUsable(std::initializer_list<QString> folders) {
    for (const QString& folder : folders) {
        const std::string path = folder.toStdString();
        if (!framestore::ensureFolderExists(path) ||
            framestore::workingFolderState(path) != framestore::FolderState::Folder) {
            qWarning("Vantelo: the working folder %s is not a folder", qPrintable(folder));
            context_.showErrorAlert(filledInText(context_.texts.s_IDD_FOLDER_NOT_USABLE, {folder}));
            return false;
        }
    }
    return true;
}

// The GIF tab's size and rate settings.

void ExportController::connectGIFSettings() {
    const GifControls& c = context_.controls;
    auto onTurnedOn = [this](QRadioButton* radio, void (ExportController::*action)()) {
        connect(radio, &QRadioButton::toggled, this, [this, action](bool on) {
            if (on) {
                (this->*action)();
            }
        });
    };
    onTurnedOn(c.radioGIFOriginalDimension, &ExportController::OnGIFOriginalResolution);
    onTurnedOn(c.radioGIFCustomDimension, &ExportController::OnGIFCustomResolution);
    onTurnedOn(c.radioGIFOriginalFPS, &ExportController::OnGIFOriginalFPS);
    onTurnedOn(c.radioGIFCustomFPS, &ExportController::OnGIFCustomFPS);

    // On Return, or on leaving the field after typing; a text we set ourselves is not an edit.
    auto onEdited = [this](QLineEdit* field, void (ExportController::*action)()) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, action] {
            if (settingGIFTexts_ || !field->isModified()) {
                return;
            }
            field->setModified(false);
            (this->*action)();
        });
    };
    onEdited(c.textGIFWidth, &ExportController::OnGIFChangeWidth);
    onEdited(c.textGIFHeigth, &ExportController::OnGIFChangeHeigth);

    connect(c.checkGIFKeepAspectRatio, &QCheckBox::toggled, this,
            [this] { OnGIFChangeKeepAspectRatio(); });
}

std::optional<platform::SizeF> ExportController::referenceSize() const {
    std::optional<platform::SizeF> screenImage;
    if (!context_.imgScreenCapture.isEmpty()) {
        screenImage = context_.imgScreenCapture.size();
    }
    return gifReferenceSize(static_cast<int>(context_.i_Type_Screen_Capture),
                            context_.rect_Screen_Region, screenImage);
}

void ExportController::setSizeFieldsEnabled(bool enabled) {
    context_.controls.textGIFWidth->setEnabled(enabled);
    context_.controls.textGIFHeigth->setEnabled(enabled);
    context_.controls.checkGIFKeepAspectRatio->setEnabled(enabled);
}

void ExportController::setGIFTexts(const QString& width, const QString& height) {
    settingGIFTexts_ = true;
    context_.controls.textGIFWidth->setText(width);
    context_.controls.textGIFHeigth->setText(height);
    settingGIFTexts_ = false;
}

void ExportController::OnGIFOriginalResolution() {
    const GifControls& c = context_.controls;
    if (!c.radioGIFOriginalDimension->isChecked()) {
        return;
    }
    c.radioGIFCustomDimension->setChecked(false);
    setSizeFieldsEnabled(false);
    if (auto texts = originalDimensionTexts(referenceSize())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void ExportController::OnGIFCustomResolution() {
    const GifControls& c = context_.controls;
    if (!c.radioGIFCustomDimension->isChecked()) {
        return;
    }
    c.radioGIFOriginalDimension->setChecked(false);
    setSizeFieldsEnabled(true);
}

void ExportController::OnGIFOriginalFPS() {
    const GifControls& c = context_.controls;
    if (!c.radioGIFOriginalFPS->isChecked()) {
        return;
    }
    c.radioGIFCustomFPS->setChecked(false);
    c.comboGIFFPS->setEnabled(false);
    c.comboGIFFPS->setCurrentIndex(originalRateIndex(context_.u_Record_Current_FPS));
}

void ExportController::OnGIFCustomFPS() {
    const GifControls& c = context_.controls;
    if (!c.radioGIFCustomFPS->isChecked()) {
        return;
    }
    c.radioGIFOriginalFPS->setChecked(false);
    c.comboGIFFPS->setEnabled(true);
}

void ExportController::OnGIFChangeWidth() {
    const GifControls& c = context_.controls;
    if (!c.checkGIFKeepAspectRatio->isChecked()) {
        return;
    }
    if (auto texts =
            dimensionsForTypedWidth(referenceSize(), c.textGIFWidth->text().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void ExportController::OnGIFChangeHeigth() {
    const GifControls& c = context_.controls;
    if (!c.checkGIFKeepAspectRatio->isChecked()) {
        return;
    }
    if (auto texts =
            dimensionsForTypedHeight(referenceSize(), c.textGIFHeigth->text().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void ExportController::OnGIFChangeKeepAspectRatio() {
    OnGIFChangeWidth();
}

void ExportController::setGIFControlsEnabled(bool enabled) {
    const GifControls& c = context_.controls;
    QWidget* const widgets[] = {c.radioGIFOriginalDimension, c.radioGIFCustomDimension,
                                c.textGIFWidth, c.textGIFHeigth, c.checkGIFKeepAspectRatio,
                                c.radioGIFOriginalFPS, c.radioGIFCustomFPS, c.comboGIFFPS,
                                c.btnGIFExport,
                                // The WebP export shares the GIF tab's frames and checks.
                                c.txtWebPLoops, c.btnWebPExport};
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
    c.menuitemActionGIFExport->setEnabled(enabled);
    builtInGif_->setControlsEnabled(enabled);
}

void ExportController::setUpForTab(bool recordingExists) {
    if (!recordingExists) {
        setGIFControlsEnabled(false);
        return;
    }
    const GifControls& c = context_.controls;
    setGIFControlsEnabled(true);
    c.radioGIFOriginalDimension->setChecked(true);
    c.radioGIFCustomDimension->setChecked(false);
    if (region::isCaptureMode(context_.i_Type_Screen_Capture, region::CaptureMode::Region)) {
        c.textGIFWidth->setText(wholeNumberText(context_.rect_Screen_Region.width));
        c.textGIFHeigth->setText(wholeNumberText(context_.rect_Screen_Region.height));
    } else if (region::isCaptureMode(context_.i_Type_Screen_Capture,
                                     region::CaptureMode::FullScreen)) {
        c.textGIFWidth->setText(wholeNumberText(context_.imgScreenCapture.size().width));
        c.textGIFHeigth->setText(wholeNumberText(context_.imgScreenCapture.size().height));
    }
    c.textGIFWidth->setEnabled(false);
    c.textGIFHeigth->setEnabled(false);
    c.checkGIFKeepAspectRatio->setEnabled(false);
    c.radioGIFOriginalFPS->setChecked(true);
    c.radioGIFCustomFPS->setChecked(false);
    // A measured rate outside the list shows its nearest entry.
    c.comboGIFFPS->setCurrentIndex(originalRateIndex(context_.u_Record_Current_FPS));
    c.comboGIFFPS->setEnabled(false);
}

}  // namespace exporting
