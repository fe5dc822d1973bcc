#include "export/ExportController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>

#include "export/BuiltInGifFlow.h"
#include "export/ExportCopies.h"
#include "export/FileOps.h"
#include "export/FrameCheck.h"
#include "export/FrameProbe.h"
#include "export/FrameTiming.h"
#include "export/GifExportPlan.h"
#include "export/GifSettings.h"
#include "export/KeptExport.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/SaveNaming.h"
#include "export/ScaledFramesJob.h"
#include "export/SelectionSource.h"
#include "export/ToolRunner.h"
#include "export/ToolSequence.h"
#include "export/WebpExportPlan.h"
#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"
#include "framestore/FrameFiles.h"
#include "platform/Dialogs.h"
#include "platform/FilledInText.h"
#include "platform/OwnerThread.h"
#include "platform/ProgressSheet.h"
#include "platform/TextNumbers.h"
#include "region/CaptureMode.h"

namespace exporting {

namespace {

void logLine(const std::string& line) {
    qCWarning(lcExport, "%s", line.c_str());
}

// "%ld" of a size truncated toward zero.
QString wholeNumberText(double value) {
    return QString::number(truncateToInt64(value));
}

}  // namespace

ExportController::ExportController(ExportContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    connectGIFSettings();
    builtInGif_ = new BuiltInGifFlow(context_,
                                     {.foldersUsable =
                                          [this](std::initializer_list<QString> folders) {
                                              return workingFoldersUsable(folders);
                                          },
                                      .saveProduced =
                                          [this](const QString& produced, const QString& note) {
                                              saveProducedImage(ImageFormat::Gif, produced, note);
                                          }},
                                     this);
    webpScaling_ = new ScaledFramesJob(this);
    connect(webpScaling_, &ScaledFramesJob::progressed, this,
            [this](std::size_t done, std::size_t total) {
                context_.progress.setValue(100.0 * static_cast<double>(done) /
                                           static_cast<double>(std::max<std::size_t>(total, 1)));
                context_.progress.setPhase(scalingPhaseText(done, total));
            });
    connect(webpScaling_, &ScaledFramesJob::finished, this,
            [this](const ScaledFramesResult& result) {
                std::function<void(const ScaledFramesResult&)> then = std::move(onWebpScaled_);
                onWebpScaled_ = nullptr;
                if (then) {
                    then(result);
                }
            });
}

ExportController::~ExportController() = default;

void ExportController::OnGIFExport() {
    platform::assertOwnerThread(this);
    if (!exportCanStart()) {
        return;
    }
    applyPendingGIFEdit();
    if (offerKeptImage(ImageFormat::Gif)) {
        return;
    }
    if (builtInGif_->chosenEncoder() == GifEncoderKind::BuiltIn) {
        builtInGif_->OnGIFExport();
        return;
    }
    const ExportTexts& texts = context_.texts;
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
    if (context_.sffmpegPath.isEmpty()) {
        context_.showErrorAlert(toolProblem("ffmpeg", context_.sffmpegPath, {}, false));
        return;
    }
    if (!workingFoldersUsable(
            {context_.s_Output_Folder, context_.s_Export_Folder, context_.s_Pallete_Folder})) {
        return;
    }
    std::optional<SelectionCheck> frames = usableSelection();
    if (!frames) {
        return;
    }
    startFfmpegGifExport(*frames, *size);
}

void ExportController::startFfmpegGifExport(const SelectionCheck& frames, GifDimensions size) {
    const std::string exportFolder = context_.s_Export_Folder.toStdString();
    const std::string paletteFolder = context_.s_Pallete_Folder.toStdString();
    context_.emptyFolder(context_.s_Export_Folder);
    context_.emptyFolder(context_.s_Pallete_Folder);
    // ffmpeg reads the frames the chosen rate picks, numbered without a gap, at the effective
    // rate: the GIF keeps the clip's length, and no delay is under 2 hundredths.
    const SampledFrames sampled = sampledSelection(frames, kGifTimebase);
    copyExportFrames(sampled.frames, context_.s_Output_Folder.toStdString(), exportFolder,
                     paletteFolder, logLine);

    const std::string ffmpeg = context_.sffmpegPath.toStdString();
    const auto rate = static_cast<std::int64_t>(sampled.rate);
    auto step = [&ffmpeg](ExportPhase phase, std::vector<std::string> arguments,
                          std::string output) {
        ToolStep made;
        made.phase = phase;
        made.request.program = ffmpeg;
        made.request.arguments = std::move(arguments);
        made.outputPath = std::move(output);
        return made;
    };
    const std::string gif = gifOutputPath(exportFolder);
    std::vector<ToolStep> steps;
    steps.push_back(step(ExportPhase::PaletteClip, paletteClipArguments(paletteFolder),
                         paletteClipPath(paletteFolder)));
    steps.push_back(step(ExportPhase::PaletteImage, paletteImageArguments(paletteFolder),
                         paletteImagePath(paletteFolder)));
    steps.push_back(step(ExportPhase::EncodeGif,
                         gifEncodeArguments(exportFolder, paletteFolder, rate, size), gif));

    runExportSequence(std::move(steps), ExportBar::forGif(sampled.frames.size(), rate),
                      [this, frames, gif](const SequenceResult& result) {
                          if (result.end == SequenceEnd::Failed) {
                              reportSequenceFailure("ffmpeg", context_.sffmpegPath, result, frames);
                          } else if (result.end == SequenceEnd::Succeeded) {
                              saveProducedImage(ImageFormat::Gif, QString::fromStdString(gif),
                                                leftOutNote(frames));
                          }
                      });
}

void ExportController::Generate_WebP() {
    platform::assertOwnerThread(this);
    if (!exportCanStart()) {
        return;
    }
    applyPendingGIFEdit();
    if (offerKeptImage(ImageFormat::Webp)) {
        return;
    }
    const ExportTexts& texts = context_.texts;
    const GifControls& controls = context_.controls;
    const std::uint64_t first = context_.uFirstFrame;
    const std::uint64_t last = context_.uLastFrame;
    if (!hasEnoughFrames(first, last)) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    // The Save tab's size applies to the WebP too, within what a WebP can hold.
    std::optional<GifDimensions> size = gifDimensionsFromTexts(
        controls.textGIFWidth->text().toStdString(), controls.textGIFHeigth->text().toStdString());
    if (!size || size->width > kMaxWebpDimension || size->height > kMaxWebpDimension) {
        context_.showErrorAlert(texts.s_IDD_INVALID_DIMENSION);
        return;
    }
    // img2webp refuses a count outside 0 .. 65535 with a bare exit status; say so beforehand.
    const std::string loops = controls.txtWebPLoops->text().toStdString();
    if (!webpLoopCount(loops)) {
        context_.showErrorAlert(texts.s_IDD_INVALID_LOOP_COUNT);
        return;
    }
    if (context_.simg2webpPath.isEmpty()) {
        context_.showErrorAlert(toolProblem("img2webp", context_.simg2webpPath, {}, false));
        return;
    }
    // The WebP is made beside the frames; the export folder only holds its argument file.
    if (!workingFoldersUsable({context_.s_Output_Folder, context_.s_Export_Folder})) {
        return;
    }
    std::optional<SelectionCheck> frames = usableSelection();
    if (!frames) {
        return;
    }
    startWebpExport(*frames, loops, *size);
}

void ExportController::startWebpExport(const SelectionCheck& frames, const std::string& loops,
                                       GifDimensions size) {
    context_.emptyFolder(context_.s_Export_Folder);
    // A custom rate picks the frames; each keeps its share of the clip's real-time length.
    const SampledFrames sampled = sampledSelection(frames, kWebpTimebase);
    // Frames whose size cannot be told go as they are; the tool names what it cannot read.
    const std::optional<PixelSize> own = pngPixelSize(
        framestore::frameFilePath(context_.s_Output_Folder.toStdString(), sampled.frames.front()));
    if (!own || (own->width == size.width && own->height == size.height)) {
        std::vector<WebpFrame> webpFrames;
        for (std::size_t k = 0; k < sampled.frames.size(); ++k) {
            webpFrames.push_back({framestore::frameFileName(sampled.frames[k]), sampled.delays[k]});
        }
        runWebp(frames, loops, webpFrames);
        return;
    }
    startWebpScaling(frames, loops, size, sampled);
}

// img2webp takes the frames as they are: another size is made first, beside the frames.
void ExportController::startWebpScaling(const SelectionCheck& frames, const std::string& loops,
                                        GifDimensions size, const SampledFrames& sampled) {
    const std::string outputFolder = context_.s_Output_Folder.toStdString();
    std::vector<WebpFrame> webpFrames;
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < sampled.frames.size(); ++k) {
        webpFrames.push_back({webpScaledFrameName(k), sampled.delays[k]});
        paths.push_back(outputFolder + "/" + webpFrames.back().file);
    }
    scaledWebpFrames_ = paths;
    context_.b_Export_In_Progress = true;
    beginCancellableProgress(scalingPhaseText(0, paths.size()), [this] { webpScaling_->cancel(); });
    onWebpScaled_ = [this, frames, loops, numbers = sampled.frames, first = context_.uFirstFrame,
                     webpFrames = std::move(webpFrames)](const ScaledFramesResult& result) {
        if (result.written()) {
            runWebp(frames, loops, webpFrames);
            return;
        }
        removeScaledWebpFrames();
        context_.progress.end();
        if (result.status == ScaledFramesResult::Status::UnreadableFrame) {
            // Counted from 1 within the selection, as the Cut tab counts.
            const std::uint64_t number = numbers.at(result.frameIndex) - first + 1;
            context_.showErrorAlert(filledInText(context_.builtInGif.s_IDD_GIF_FRAME_UNREADABLE,
                                                 {QString::number(number)}));
        } else if (result.status == ScaledFramesResult::Status::WriteFailed) {
            //: The frames scaled for the WebP could not be written; %1 is the folder.
            context_.showErrorAlert(
                filledInText(qtTrId("IDD_WEBP_SCALE_FAILED"), {context_.s_Output_Folder}));
        }
        endExport();
    };
    webpScaling_->start(
        recordingFrames(context_.builtInGif.array_Images, outputFolder, sampled.frames,
                        recordingFrameSize(context_.builtInGif.array_Images, outputFolder)),
        static_cast<int>(size.width), static_cast<int>(size.height), std::move(paths));
}

QString ExportController::scalingPhaseText(std::size_t done, std::size_t total) const {
    //: The WebP export's progress while it scales the frames: %1 of %2 frames done.
    return filledInText(qtTrId("IDD_PROGRESS_WEBP_SCALING"),
                        {QString::number(done), QString::number(total)});
}

void ExportController::removeScaledWebpFrames() {
    for (const std::string& path : scaledWebpFrames_) {
        if (FileOpResult removed = removeFileIfPresent(path); !removed) {
            logLine(removed.error);
        }
    }
    scaledWebpFrames_.clear();
}

void ExportController::runWebp(const SelectionCheck& frames, const std::string& loops,
                               const std::vector<WebpFrame>& webpFrames) {
    const std::string outputFolder = context_.s_Output_Folder.toStdString();
    WebpInvocation invocation =
        webpInvocation(webpFrames, loops, outputFolder,
                       webpArgumentFilePath(context_.s_Export_Folder.toStdString()));
    std::vector<ToolStep> steps(1);
    // An image left by an earlier export must not pass for this one's: the step removes it first.
    steps[0] = {ExportPhase::EncodeWebp,
                {context_.simg2webpPath.toStdString(),
                 std::move(invocation.arguments),
                 invocation.workingDirectory,
                 {}},
                webpOutputPath(outputFolder),
                invocation.argumentFile,
                std::move(invocation.argumentFileText)};
    const std::string webp = steps[0].outputPath;

    runExportSequence(std::move(steps), ExportBar::forWebp(webpFrames.size()),
                      [this, frames, webp](const SequenceResult& result) {
                          context_.emptyFolder(context_.s_Export_Folder);
                          if (result.end == SequenceEnd::Failed) {
                              qCInfo(lcExport, "%s", result.result.output.c_str());
                              reportSequenceFailure("img2webp", context_.simg2webpPath, result,
                                                    frames);
                          } else if (result.end == SequenceEnd::Succeeded) {
                              saveProducedImage(ImageFormat::Webp, QString::fromStdString(webp),
                                                leftOutNote(frames));
                          }
                      });
}

void ExportController::runExportSequence(std::vector<ToolStep> steps, const ExportBar& bar,
                                         const std::function<void(const SequenceResult&)>& onEnd) {
    const std::uint64_t frameCount = bar.frames();
    context_.b_Export_In_Progress = true;
    exportSequence_ = std::make_unique<ToolSequence>(context_.toolRunner(), std::move(steps), bar);
    beginCancellableProgress(qtTrId("IDD_PROGRESS_WORKING"), [this] {
        if (exportSequence_) {
            exportSequence_->cancel();
        }
    });
    auto onBar = [this, frameCount](ExportPhase phase, const BarState& state) {
        QString text = qtTrId(phaseTextKey(phase));
        if (phase == ExportPhase::EncodeWebp) {
            text = filledInText(text, {QString::number(frameCount)});
        }
        context_.progress.setPhase(text);
        context_.progress.setIndeterminate(state.indeterminate);
        context_.progress.setValue(state.percent);
    };
    exportSequence_->start(onBar, [this, onEnd](const SequenceResult& result) {
        // The sheet goes first, so the alert or save panel that follows is not under it.
        context_.progress.end();
        if (result.end != SequenceEnd::Cancelled) {
            onEnd(result);
        }
        endExport();
    });
}

void ExportController::beginCancellableProgress(const QString& phase,
                                                std::function<void()> onCancel) {
    context_.progress.begin(100.0);
    context_.progress.setPhase(phase);
    context_.progress.setCancellable(std::move(onCancel), [this] {
        if (context_.quit) {
            context_.quit();
        }
    });
}

void ExportController::endExport() {
    removeScaledWebpFrames();
    context_.progress.end();
    context_.b_Export_In_Progress = false;
    // Released from the event loop: this may run inside the sequence's own report. Owned by
    // the call, so a controller gone before the loop turns frees it as well.
    if (exportSequence_) {
        std::shared_ptr<ToolSequence> done(exportSequence_.release());
        QTimer::singleShot(0, this, [done] {});
    }
}

void ExportController::abandonExport() {
    platform::assertOwnerThread(this);
    // Destroying the sequence ends its tool at once and removes what it left.
    exportSequence_.reset();
    onWebpScaled_ = nullptr;
    webpScaling_->cancelAndWait();
    removeScaledWebpFrames();
    context_.progress.end();
    context_.b_Export_In_Progress = false;
}

bool ExportController::exportRunning() const {
    return (exportSequence_ && exportSequence_->running()) || webpScaling_->isRunning();
}

SampledFrames ExportController::sampledSelection(const SelectionCheck& frames,
                                                 Timebase timebase) const {
    const std::int64_t chosen =
        gifFrameRate(context_.controls.comboGIFFPS->currentIndex(), context_.u_Record_Current_FPS);
    return sampleFrames(frames.usable, context_.u_Record_Current_FPS,
                        static_cast<std::uint64_t>(chosen), timebase);
}

std::optional<SelectionCheck> ExportController::usableSelection() {
    const std::string outputFolder = context_.s_Output_Folder.toStdString();
    const std::optional<PixelSize> size =
        recordingFrameSize(context_.builtInGif.array_Images, outputFolder);
    SelectionCheck frames = checkSelectionFrames(
        context_.uFirstFrame, context_.uLastFrame, context_.recordedFrames,
        [&outputFolder, size](std::uint64_t n) {
            return checkFrameFile(framestore::frameFilePath(outputFolder, n), size);
        });
    if (frames.usable.size() < 3) {
        QString text = context_.texts.s_IDD_LOW_FRAME_NUMBER;
        if (QString note = leftOutNote(frames); !note.isEmpty()) {
            text += QStringLiteral("\n\n") + note;
        }
        context_.showErrorAlert(text);
        return std::nullopt;
    }
    if (frames.leftOut() != 0) {
        qCWarning(lcExport,
                  "%llu of %llu selected frames are missing, unreadable or of another size",
                  static_cast<unsigned long long>(frames.leftOut()),
                  static_cast<unsigned long long>(frames.selected()));
    }
    return frames;
}

void ExportController::reportSequenceFailure(const char* tool, const QString& toolPath,
                                             const SequenceResult& result,
                                             const SelectionCheck& frames) {
    QString problem = toolProblem(tool, toolPath, result.result, result.outputMissing);
    if (QString note = leftOutNote(frames); !note.isEmpty()) {
        problem += QStringLiteral("\n\n") + note;
    }
    context_.showErrorAlert(problem);
}

void ExportController::applyPendingGIFEdit() {
    const GifControls& c = context_.controls;
    if (settingGIFTexts_) {
        return;
    }
    if (c.textGIFWidth->isModified()) {
        c.textGIFWidth->setModified(false);
        OnGIFChangeWidth();
    }
    if (c.textGIFHeigth->isModified()) {
        c.textGIFHeigth->setModified(false);
        OnGIFChangeHeigth();
    }
}

bool ExportController::exportCanStart() const {
    // The interface stays live while the tools run; a click that arrives meanwhile must not
    // start a second export over the same folders and run state.
    if (context_.b_Export_In_Progress) {
        qCInfo(lcExport, "An export is already running; the new request is ignored.");
        return false;
    }
    return true;
}

QString ExportController::toolProblem(const char* tool, const QString& toolPath,
                                      const ToolResult& result, bool outputMissing) const {
    const ExportTexts& texts = context_.texts;
    const QString name = QString::fromUtf8(tool);
    if (toolPath.isEmpty()) {
        qCWarning(lcExport, "%s is neither in the app's libexec folder nor on PATH", tool);
        return filledInText(texts.s_IDD_TOOL_MISSING, {name});
    }
    if (!result.started()) {
        qCWarning(lcExport, "Cannot start %s: %s", qPrintable(toolPath), result.errorText.c_str());
        return filledInText(qtTrId(startFailureTextKey(result.startFailure)),
                            {name, QString::fromStdString(result.errorText)});
    }
    qCWarning(lcExport, "%s %s%s", qPrintable(name), describe(result).c_str(),
              outputMissing ? "; no output file" : "");
    if (!result.output.empty()) {
        qCWarning(lcExport, "%s", result.output.c_str());
    }
    if (outputMissing) {
        return filledInText(texts.s_IDD_NO_OUTPUT, {name});
    }
    return filledInText(texts.s_IDD_TOOL_FAILED, {name, QString::fromStdString(describe(result))});
}

namespace {

struct SaveTexts {
    QString title;
    QString savedText;  // the success alert; %1 is the saved file's path
    QString nameFilter;
    QString extension;
};

SaveTexts saveTexts(ImageFormat format) {
    if (format == ImageFormat::Gif) {
        //: The save dialog's file filter: "GIF images (*.gif)".
        return {QStringLiteral("Select a folder to save the GIF image"), qtTrId("IDD_GIF_SAVED_AS"),
                qtTrId("IDD_GIF_IMAGES") + QStringLiteral(" (*.gif)"), QStringLiteral("gif")};
    }
    //: The save dialog's file filter: "WebP images (*.webp)".
    return {QStringLiteral("Select a folder to save the WebP image"), qtTrId("IDD_WEBP_SAVED_OK"),
            qtTrId("IDD_WEBP_IMAGES") + QStringLiteral(" (*.webp)"), QStringLiteral("webp")};
}

}  // namespace

std::optional<QString> ExportController::chooseSavePath(const platform::SavePanelRequest& request) {
    for (;;) {
        std::optional<QString> chosen = context_.dialogs->savePanel(context_.window, request);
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
        if (context_.dialogs->ask(context_.window, QStringLiteral("Vantelo"), question,
                                  qtTrId("IDD_REPLACE"), QStringLiteral("Cancel"))) {
            return path;
        }
    }
}

void ExportController::saveProducedImage(ImageFormat format, const QString& producedPath,
                                         const QString& note) {
    const SaveTexts texts = saveTexts(format);
    platform::SavePanelRequest request;
    request.title = texts.title;
    request.suggestedName = suggestedSaveName(QDateTime::currentDateTime(), texts.extension);
    request.canCreateDirectories = true;
    request.nameFilter = texts.nameFilter;
    request.extension = texts.extension;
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
        context_.showErrorAlert(filledInText(context_.texts.s_IDD_MOVE_FAILED, {*chosen, reason}));
        return;
    }
    if (context_.imageSaved) {
        context_.imageSaved();
    }
    QString text = filledInText(texts.savedText, {*chosen});
    if (!note.isEmpty()) {
        text += QStringLiteral("\n\n") + note;
    }
    // The saved image is one click away in the desktop's file manager.
    if (context_.dialogs->ask(context_.window, QStringLiteral("Success"), text,
                              qtTrId("IDD_OPEN_FOLDER"), QStringLiteral("Close"))) {
        context_.dialogs->openUrl(QUrl::fromLocalFile(QFileInfo(*chosen).absolutePath()));
    }
}

ExportRecipe ExportController::currentRecipe(ImageFormat format) const {
    const GifControls& c = context_.controls;
    const BuiltInGifContext& b = context_.builtInGif;
    auto on = [](bool value) { return std::string(value ? "1" : "0"); };
    ExportRecipe recipe;
    recipe.settings = {format == ImageFormat::Gif ? "gif" : "webp",
                       std::to_string(b.comboGIFEncoder->currentIndex()),
                       on(b.checkGIFDither->isChecked()),
                       on(c.radioGIFOriginalDimension->isChecked()),
                       c.textGIFWidth->text().toStdString(),
                       c.textGIFHeigth->text().toStdString(),
                       on(c.checkGIFKeepAspectRatio->isChecked()),
                       on(c.radioGIFOriginalFPS->isChecked()),
                       std::to_string(c.comboGIFFPS->currentIndex()),
                       c.txtWebPLoops->text().toStdString(),
                       std::to_string(context_.u_Record_Current_FPS),
                       std::to_string(context_.uFirstFrame),
                       std::to_string(context_.uLastFrame),
                       std::to_string(context_.recordedFrames)};
    const std::uint64_t first = context_.uFirstFrame;
    if (context_.recordedFrames == 0 || first > context_.uLastFrame) {
        return recipe;
    }
    const std::uint64_t last = std::min(context_.uLastFrame, context_.recordedFrames - 1);
    const std::string folder = context_.s_Output_Folder.toStdString();
    for (std::uint64_t n = first; n <= last; ++n) {
        recipe.frames.push_back(stampOf(framestore::frameFilePath(folder, n)));
    }
    return recipe;
}

bool ExportController::offerKeptImage(ImageFormat format) {
    exportRecipe_ = currentRecipe(format);
    std::optional<KeptExport::Image> kept = keptImage_.take(exportRecipe_);
    if (!kept) {
        return false;
    }
    qCInfo(lcExport,
           "the image made by the last export is offered again; nothing it was made "
           "from has changed");
    // Held as while an encode's image is saved: nothing else may use the folders meanwhile.
    context_.b_Export_In_Progress = true;
    saveProducedImage(format, QString::fromStdString(kept->path), kept->note);
    context_.b_Export_In_Progress = false;
    return true;
}

// Before an export touches the working folders: one that went missing since start-up is made
// again; anything else at its path (a file the user put there, or a link, which would have the
// export empty and fill some other folder) is left alone and named in an alert.
bool ExportController::workingFoldersUsable(std::initializer_list<QString> folders) {
    for (const QString& folder : folders) {
        const std::string path = folder.toStdString();
        if (!framestore::ensureFolderExists(path) ||
            framestore::workingFolderState(path) != framestore::FolderState::Folder) {
            qCWarning(lcExport, "the working folder %s is not a folder", qPrintable(folder));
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
    connect(c.comboGIFFPS, &QComboBox::currentIndexChanged, this, [this] { showRateNote(); });
}

void ExportController::showRateNote() {
    QLabel* note = context_.controls.labelGIFRateNote;
    if (!note) {
        return;
    }
    const RateNote rate = gifRateNote(
        context_.u_Record_Current_FPS,
        gifFrameRate(context_.controls.comboGIFFPS->currentIndex(), context_.u_Record_Current_FPS));
    if (rate.reason == RateLowering::None) {
        note->clear();
        note->setVisible(false);
        return;
    }
    const char* key =
        rate.reason == RateLowering::GifFastest ? "IDD_GIF_RATE_CAPPED" : "IDD_RATE_OF_RECORDING";
    note->setText(filledInText(qtTrId(key), {QString::number(rate.rate)}));
    note->setVisible(true);
}

std::optional<PixelSize> ExportController::recordedFrameSize() const {
    return pngPixelSize(framestore::frameFilePath(context_.s_Output_Folder.toStdString(), 0));
}

std::optional<platform::SizeF> ExportController::referenceSize() const {
    // The recording's own frames decide, whatever capture mode was chosen since.
    if (std::optional<PixelSize> frame = recordedFrameSize()) {
        return platform::SizeF{static_cast<double>(frame->width),
                               static_cast<double>(frame->height)};
    }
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
    if (c.menuitemActionWebPExport) {
        c.menuitemActionWebPExport->setEnabled(enabled);
    }
    builtInGif_->setControlsEnabled(enabled);
}

void ExportController::setUpForTab(bool recordingExists) {
    if (!recordingExists) {
        setGIFControlsEnabled(false);
        if (context_.controls.labelGIFRateNote) {
            context_.controls.labelGIFRateNote->setVisible(false);
        }
        return;
    }
    const GifControls& c = context_.controls;
    setGIFControlsEnabled(true);
    c.radioGIFOriginalDimension->setChecked(true);
    c.radioGIFCustomDimension->setChecked(false);
    if (std::optional<PixelSize> frame = recordedFrameSize()) {
        c.textGIFWidth->setText(QString::number(frame->width));
        c.textGIFHeigth->setText(QString::number(frame->height));
    } else if (region::isCaptureMode(context_.i_Type_Screen_Capture, region::CaptureMode::Region)) {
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
    showRateNote();
}

}  // namespace exporting
