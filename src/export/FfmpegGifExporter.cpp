#include "export/FfmpegGifExporter.h"

#include "export/CroppedFrames.h"
#include "export/ExportChecks.h"
#include "export/ExportCopies.h"
#include "export/ExportSettings.h"
#include "export/FrameCheck.h"
#include "export/FrameProbe.h"
#include "export/GifSettings.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/ProgressParser.h"
#include "export/SelectionSource.h"

namespace exporting {

namespace {

void logLine(const std::string& line) {
    qCWarning(lcExport, "%s", line.c_str());
}

}  // namespace

GifSequenceBar::GifSequenceBar(std::uint64_t frames, std::int64_t gifRate)
    : expectedSeconds_(gifEncodeExpectedSeconds(frames, gifRate)) {}

BarState GifSequenceBar::runStarted(ExportPhase phase) const {
    return {gifBarPercent(phase, 0.0), false};
}

std::optional<BarState> GifSequenceBar::standardError(ExportPhase phase, std::string_view chunk) {
    if (phase != ExportPhase::EncodeGif) {
        return std::nullopt;
    }
    std::optional<std::int64_t> seconds = progressSecondsFromChunk(chunk);
    if (!seconds) {
        return std::nullopt;
    }
    return BarState{gifBarPercent(phase, encodeFraction(*seconds, expectedSeconds_)), false};
}

BarState GifSequenceBar::runEnded(ExportPhase phase) const {
    return {gifBarPercent(phase, 1.0), false};
}

FileType gifFileType() {
    //: The save dialog's file filter: "GIF images (*.gif)".
    return {QStringLiteral("gif"), qtTrId("IDD_GIF_IMAGES") + QStringLiteral(" (*.gif)"),
            //: The save dialog's title.
            qtTrId("IDD_SAVE_GIF_TITLE"), qtTrId("IDD_GIF_SAVED_AS"), QString()};
}

QString FfmpegGifExporter::name() const {
    return QStringLiteral("ffmpeg");
}

FileType FfmpegGifExporter::fileType() const {
    return gifFileType();
}

std::optional<QString> FfmpegGifExporter::prepare(const ExportJob& job) {
    const ExportSettings& settings = *services_.settings;
    if (!hasEnoughFrames(job.frames)) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    services_.settings->set_i_Orig_Duration_in_Seconds(timelineSeconds(job.frames));
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    if (job.paths.sffmpegPath.isEmpty()) {
        return toolProblem("ffmpeg", job.paths.sffmpegPath, {}, false, job.texts);
    }
    const WorkingPaths& paths = job.paths;
    if (std::optional<QString> problem = services_.folderProblem(
            {paths.s_Output_Folder, paths.s_Export_Folder, paths.s_Pallete_Folder})) {
        return problem;
    }
    const CheckedFrames checked = checkFrameFiles(job.frames, job.recordedFrames, *services_.frames,
                                                  job.paths.s_Output_Folder);
    if (std::optional<QString> problem = tooFewUsableFrames(checked, job.texts)) {
        return problem;
    }
    // The frames ffmpeg reads are all of the recording's size (others are left out above).
    const std::optional<trim::CropRect> crop = cropOnRecording(
        job.crop, recordingFrameSize(*services_.frames, paths.s_Output_Folder.toStdString()));
    if (job.crop && !crop) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    job_ = job;
    size_ = *size;
    crop_ = crop;
    frames_ = checked.check;
    const std::int64_t chosen =
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0));
    // ffmpeg reads the frames the chosen rate picks, numbered without a gap: the GIF keeps the
    // clip's length, and no delay is under 2 hundredths.
    sampled_ = sampleTimeline(checked.usable, static_cast<std::uint64_t>(chosen), kGifTimebase);
    return std::nullopt;
}

std::vector<ToolStep> FfmpegGifExporter::steps() const {
    const std::string exportFolder = job_.paths.s_Export_Folder.toStdString();
    const std::string paletteFolder = job_.paths.s_Pallete_Folder.toStdString();
    const std::string ffmpeg = job_.paths.sffmpegPath.toStdString();
    auto step = [&ffmpeg](ExportPhase phase, std::vector<std::string> arguments,
                          std::string output) {
        ToolStep made;
        made.phase = phase;
        made.request.program = ffmpeg;
        made.request.arguments = std::move(arguments);
        made.outputPath = std::move(output);
        return made;
    };
    std::vector<ToolStep> steps;
    steps.push_back(step(ExportPhase::PaletteClip, paletteClipArguments(paletteFolder, crop_),
                         paletteClipPath(paletteFolder)));
    steps.push_back(step(ExportPhase::PaletteImage, paletteImageArguments(paletteFolder),
                         paletteImagePath(paletteFolder)));
    if (uniformRate(job_.frames)) {
        steps.push_back(
            step(ExportPhase::EncodeGif,
                 gifEncodeArguments(exportFolder, paletteFolder,
                                    static_cast<std::int64_t>(sampled_.rate), size_, crop_),
                 gifOutputPath(exportFolder)));
    } else {
        // Frames of their own durations: a list gives each its delay.
        ToolStep encode = step(ExportPhase::EncodeGif,
                               gifEncodeListArguments(exportFolder, paletteFolder, size_,
                                                      sampled_.delays.back(), crop_),
                               gifOutputPath(exportFolder));
        encode.argumentFile = gifFrameListPath(exportFolder);
        encode.argumentFileText = gifFrameListText(sampled_.delays);
        steps.push_back(std::move(encode));
    }
    return steps;
}

void FfmpegGifExporter::start(EndHandler onEnd) {
    const WorkingPaths& paths = job_.paths;
    services_.emptyFolder(paths.s_Export_Folder);
    services_.emptyFolder(paths.s_Pallete_Folder);
    copyExportFrames(sampled_.frames, paths.s_Output_Folder.toStdString(),
                     paths.s_Export_Folder.toStdString(), paths.s_Pallete_Folder.toStdString(),
                     logLine);
    const QString gif = QString::fromStdString(gifOutputPath(paths.s_Export_Folder.toStdString()));
    sequence_.start(
        steps(),
        std::make_unique<GifSequenceBar>(sampled_.frames.size(),
                                         static_cast<std::int64_t>(sampled_.rate)),
        [](ExportPhase phase) { return qtTrId(phaseTextKey(phase)); },
        [this, gif, onEnd = std::move(onEnd)](const SequenceResult& result) {
            ExportResult end;
            if (result.end == SequenceEnd::Cancelled) {
                end.end = ExportResult::End::Cancelled;
            } else if (result.end == SequenceEnd::Failed) {
                end.text =
                    withLeftOutNote(toolProblem("ffmpeg", job_.paths.sffmpegPath, result.result,
                                                result.outputMissing, job_.texts),
                                    frames_);
            } else {
                end = {ExportResult::End::Produced, gif, leftOutNote(frames_)};
            }
            onEnd(end);
        });
}

}  // namespace exporting
