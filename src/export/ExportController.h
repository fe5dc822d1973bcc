#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

#include "export/ExportTexts.h"
#include "export/Exporter.h"
#include "export/ExporterRegistry.h"
#include "export/GifControls.h"
#include "export/KeptExport.h"
#include "export/SaveTabSettings.h"

class QAction;
class QPushButton;
class QSettings;
class QWidget;

namespace platform {
class Dialogs;
struct SavePanelRequest;
}  // namespace platform

namespace exporting {

class ExportSettings;
class FormatChoice;
class FitGifExporter;
class SaveTabEstimates;
class SaveTabSettings;
class SizeEstimateLabel;

// What the export flow works with: the settings model, the recording held in memory, the Save
// tab's controls, and the services it calls.
struct ExportParts {
    ExportSettings& settings;
    const recording::CompressedFrameList& array_Images;
    // The settings file that remembers the encoder and dither choice.
    QSettings& settingsFile;
    GifControls controls;
    QWidget* window = nullptr;
    platform::Dialogs* dialogs = nullptr;
    platform::ProgressSheet& progress;
    std::function<ToolRunner&()> toolRunner;
    std::function<void(const QString& informativeText)> showErrorAlert;
    std::function<void(const QString& folder)> emptyFolder;
    // Ctrl+Q on the progress sheet: the app's own quit.
    std::function<void()> quit;
    // An image was saved where the user chose.
    std::function<void()> imageSaved;
    std::function<WorkingPaths()> workingPaths;
    // The frames every export takes, in play order with their durations.
    std::function<trim::TimelineFrames()> timelineFrames;
    // Frames the recording holds; numbers from it on were never recorded.
    std::function<std::uint64_t()> recordedFrames;
    // What of every frame the exports keep; none: all of it.
    std::function<std::optional<trim::CropRect>()> crop;
    // The rate measured for the recording, which the Save tab's original rate shows.
    std::function<std::uint64_t()> recordingRate;
    std::function<ReferenceInputs()> referenceInputs;
    // Where the Save tab shows each format's estimated size; none: not shown.
    SizeEstimateLabel* gifEstimateLabel = nullptr;
    SizeEstimateLabel* webpEstimateLabel = nullptr;
    // Fit Under's button on the Save tab and its menu item; none: not offered there.
    QPushButton* btnGIFFitUnder = nullptr;
    QAction* menuitemActionGIFFitUnder = nullptr;
};

// The export flow: the Save tab's commands, built from the exporter registry, the checks every
// export shares, the run of the chosen exporter, and the save of what it made. Main thread only;
// the exports run without blocking it.
class ExportController : public QObject {
    Q_OBJECT

  public:
    explicit ExportController(ExportParts parts, QObject* parent = nullptr);
    ~ExportController() override;

    // The export of this file type, by the exporter the Save tab chooses for it.
    void exportFileType(const QString& extension);
    void OnGIFExport() { exportFileType(QStringLiteral("gif")); }
    void Generate_WebP() { exportFileType(QStringLiteral("webp")); }
    // Asks for the largest size and exports a GIF no larger than it.
    void fitGifUnder();
    // Another exporter; a file type new to the Save tab gets its button and menu item.
    void addExporter(std::unique_ptr<Exporter> exporter);
    const ExporterRegistry& registry() const { return registry_; }
    // The interface texts, looked up for the current language.
    void setTexts(ExportTexts texts);
    const ExportTexts& texts() const { return texts_; }

    // The GIF tab is shown: its controls follow whether a recording is stored, and start at the
    // recording's own size and rate.
    void setUpForTab(bool recordingExists);
    // The Save tab's choice of format with each one's options; null without a Save tab.
    FormatChoice* formatChoice() const { return formatChoice_; }
    // Another tab is shown: the size estimates stop reading the recording.
    void leaveTab();
    // The Save tab's size and rate editing.
    SaveTabSettings& saveTab() const { return *saveTab_; }
    void OnGIFOriginalResolution() { saveTab_->OnGIFOriginalResolution(); }
    void OnGIFCustomResolution() { saveTab_->OnGIFCustomResolution(); }
    void OnGIFOriginalFPS() { saveTab_->OnGIFOriginalFPS(); }
    void OnGIFCustomFPS() { saveTab_->OnGIFCustomFPS(); }
    void OnGIFChangeWidth() { saveTab_->OnGIFChangeWidth(); }
    void OnGIFChangeHeigth() { saveTab_->OnGIFChangeHeigth(); }
    void OnGIFChangeKeepAspectRatio() { saveTab_->OnGIFChangeKeepAspectRatio(); }

    // The app is going away: the running export's tool ends, its partial output goes, the sheet
    // closes; nothing is said.
    void abandonExport();
    bool exportRunning() const;

    // Before an export, for the working folders it uses: recreates one that went missing; the
    // alert's text, which names it, when something other than a folder is at its path.
    std::optional<QString> workingFolderProblem(std::initializer_list<QString> folders) const;

  private:
    struct Command {
        QPushButton* button = nullptr;
        QAction* action = nullptr;
    };

    void exportWith(Exporter& exporter);
    void exportEnded(Exporter& exporter, const ExportResult& result);
    ExportJob currentJob() const;
    void addCommand(const FileType& type);
    QAction* addMenuItem(const FileType& type);
    void addFormatChoice();
    void endExport();
    bool exportCanStart() const;
    // The save dialog for the image at `producedPath`, the move and the success alert, which
    // `note` ends when not empty. Cancelled (or the move failed), the image is kept for the next
    // export of the same recipe.
    void saveProducedImage(const FileType& type, const QString& producedPath, const QString& note);
    // The path chosen for the image, with the type's extension; nothing when cancelled.
    std::optional<QString> chooseSavePath(const platform::SavePanelRequest& request);
    ExportRecipe currentRecipe(const FileType& type, const ExportJob& job) const;
    // The export starts: true when the image of an export of the same recipe was kept and has
    // been offered again, so nothing is to be encoded.
    // `variant` tells apart exports of one type and settings that make different files.
    bool offerKeptImage(const FileType& type, const ExportJob& job, const std::string& variant);

    ExportParts parts_;
    ExporterServices services_;
    ExporterRegistry registry_;
    ExportTexts texts_;
    SaveTabSettings* saveTab_ = nullptr;
    FormatChoice* formatChoice_ = nullptr;
    SaveTabEstimates* estimates_ = nullptr;
    FitGifExporter* fit_ = nullptr;
    // The size asked for last, in megabytes: the next question starts there.
    double fitMegabytes_ = 10.0;
    // The export command of each file type; those the window has none for are made here.
    std::map<QString, Command> commands_;
    bool controlsEnabled_ = true;
    // What the export under way is made from, and the image kept from the last one.
    ExportRecipe exportRecipe_;
    KeptExport keptImage_;
    Exporter* running_ = nullptr;
};

}  // namespace exporting
