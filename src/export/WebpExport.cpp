#include <QLineEdit>
#include <filesystem>

#include "app/AppDelegate.h"
#include "export/ExportGuard.h"
#include "export/FileOps.h"
#include "export/GifExportPlan.h"
#include "export/WebpExportPlan.h"
#include "platform/TextNumbers.h"

namespace {

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void AppDelegate::Generate_WebP(QObject* /*sender*/) {
    if (!exportCanStart()) {
        return;
    }
    exporting::ExportGuard guard(b_Export_In_Progress);
    if (!exporting::hasEnoughFrames(uFirstFrame, uLastFrame)) {
        showErrorAlert(s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    // The WebP does not use the GIF size, but refuses the same settings the GIF export refuses.
    if (platform::integerValue(textGIFWidth->text().toStdString()) == 0 ||
        platform::integerValue(textGIFHeigth->text().toStdString()) == 0) {
        showErrorAlert(s_IDD_INVALID_DIMENSION);
        return;
    }
    // img2webp refuses a count outside 0 .. 65535 with a bare exit status; say so beforehand.
    if (!exporting::webpLoopCount(txtWebPLoops->text().toStdString())) {
        showErrorAlert(s_IDD_INVALID_LOOP_COUNT);
        return;
    }
    if (simg2webpPath.isEmpty()) {
        showErrorAlert(toolProblem("img2webp", simg2webpPath, {}, {}));
        return;
    }
    // The WebP is made beside the frames; the export folder is only emptied.
    if (!workingFoldersUsable({s_Output_Folder})) {
        return;
    }
    RemoveAllContentInFolder(s_Export_Folder);

    const std::string outputFolder = s_Output_Folder.toStdString();
    const std::string webp = exporting::webpOutputPath(outputFolder);
    // An image left by an earlier export must not pass for this one's when the tool fails.
    if (exporting::FileOpResult removed = exporting::removeFileIfPresent(webp); !removed) {
        qWarning("%s", removed.error.c_str());
    }
    std::vector<std::string> arguments =
        exporting::webpArguments(uFirstFrame, uLastFrame, txtWebPLoops->text().toStdString(),
                                 u_Record_Current_FPS, outputFolder, isFile);
    exporting::ToolResult result = toolRunner().run(simg2webpPath.toStdString(), arguments);
    qInfo("%s", result.output.c_str());

    if (QString problem =
            toolProblem("img2webp", simg2webpPath, result, QString::fromStdString(webp));
        !problem.isEmpty()) {
        showErrorAlert(problem);
        return;
    }
    saveProducedImage(QString::fromStdString(webp),
                      QStringLiteral("Select a folder to save the WebP image"),
                      QStringLiteral("Success"));
}
