#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>

#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "app/Window_Progress.h"
#include "export/ExportCopies.h"
#include "export/ExportGuard.h"
#include "export/FileOps.h"
#include "export/GifExportPlan.h"
#include "export/GifSettings.h"
#include "export/ProgressParser.h"

namespace {

void logLine(const std::string& line) {
    qWarning("%s", line.c_str());
}

}  // namespace

void AppDelegate::OnGIFExport(QObject* /*sender*/) {
    if (!exportCanStart()) {
        return;
    }
    exporting::ExportGuard guard(b_Export_In_Progress);
    if (!exporting::hasEnoughFrames(uFirstFrame, uLastFrame)) {
        showErrorAlert(s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    i_Orig_Duration_in_Seconds =
        exporting::durationEstimateSeconds(uFirstFrame, uLastFrame, u_Record_Current_FPS);
    std::optional<exporting::GifDimensions> size = exporting::gifDimensionsFromTexts(
        textGIFWidth->text().toStdString(), textGIFHeigth->text().toStdString());
    if (!size) {
        showErrorAlert(s_IDD_INVALID_DIMENSION);
        return;
    }
    if (sffmpegPath.isEmpty()) {
        showErrorAlert(toolProblem("ffmpeg", sffmpegPath, {}, {}));
        return;
    }
    if (!workingFoldersUsable({s_Output_Folder, s_Export_Folder, s_Pallete_Folder})) {
        return;
    }

    const std::string exportFolder = s_Export_Folder.toStdString();
    const std::string paletteFolder = s_Pallete_Folder.toStdString();
    const std::string ffmpeg = sffmpegPath.toStdString();

    RemoveAllContentInFolder(s_Export_Folder);
    windowProgress = std::make_unique<Window_Progress>(window);
    windowProgress->beginSheet();
    // Let the sheet draw once before the blocking runs hold the main thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    RemoveAllContentInFolder(s_Pallete_Folder);

    exporting::copyExportFrames(uFirstFrame, uLastFrame, s_Output_Folder.toStdString(),
                                exportFolder, paletteFolder, logLine);

    // A failed run ends the export: the sheet goes first, then the alert says why.
    auto failed = [this](const exporting::ToolResult& result, const std::string& output) {
        QString problem =
            toolProblem("ffmpeg", sffmpegPath, result, QString::fromStdString(output));
        if (problem.isEmpty()) {
            return false;
        }
        if (windowProgress) {
            windowProgress->endSheet();
            windowProgress.reset();
        }
        showErrorAlert(problem);
        return true;
    };
    // Each run's output is removed first: without an overwrite switch ffmpeg refuses to replace it.
    const std::string clip = exporting::paletteClipPath(paletteFolder);
    exporting::removeFileIfPresent(clip);
    exporting::ToolResult run1 =
        toolRunner().run(ffmpeg, exporting::paletteClipArguments(paletteFolder));
    if (failed(run1, clip)) {
        return;
    }
    const std::string palette = exporting::paletteImagePath(paletteFolder);
    exporting::removeFileIfPresent(palette);
    exporting::ToolResult run2 =
        toolRunner().run(ffmpeg, exporting::paletteImageArguments(paletteFolder));
    if (failed(run2, palette)) {
        return;
    }

    const std::int64_t rate =
        exporting::gifFrameRate(comboGIFFPS->currentIndex(), u_Record_Current_FPS);
    std::vector<std::string> encode =
        exporting::gifEncodeArguments(exportFolder, paletteFolder, rate, *size);
    const std::string gif = exporting::gifOutputPath(exportFolder);
    exporting::removeFileIfPresent(gif);

    if (windowProgress) {
        windowProgress->setDoubleValue(0.0);
    }
    u_Type_Progress = 0;
    terminated = false;
    exporting::ToolResult run3 = toolRunner().runMonitored(
        ffmpeg, encode, [this](const std::string& bytes) { errData(bytes); });
    toolTerminated();
    if (failed(run3, gif)) {
        return;
    }

    saveProducedImage(QString::fromStdString(gif),
                      QStringLiteral("Select a folder to save the GIF image"), s_IDD_GIF_SAVED_OK);
}

void AppDelegate::errData(const std::string& bytes) {
    if (bytes.empty() || terminated || u_Type_Progress != 0 || !windowProgress) {
        return;
    }
    if (std::optional<std::int64_t> seconds = exporting::progressSecondsFromChunk(bytes)) {
        windowProgress->setDoubleValue(
            exporting::progressPercent(*seconds, i_Orig_Duration_in_Seconds));
    }
}

void AppDelegate::toolTerminated() {
    terminated = true;
    if (u_Type_Progress == 0 && windowProgress) {
        windowProgress->endSheet();
        windowProgress.reset();
    }
}
