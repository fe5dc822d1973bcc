#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/BuiltInGifContext.h"
#include "export/FrameProbe.h"
#include "export/FrameTiming.h"
#include "export/GifExportPlan.h"
#include "export/KeptExport.h"
#include "export/SelectionCheck.h"
#include "export/WebpExportPlan.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;
class QWidget;

namespace platform {
class Dialogs;
class ProgressSheet;
struct SavePanelRequest;
}  // namespace platform

namespace recording {
class RecordingModel;
}
namespace region {
class CaptureChoice;
}

namespace exporting {

class BuiltInGifFlow;
class ScaledFramesJob;
struct ScaledFramesResult;
class ToolRunner;
class ToolSequence;
struct SequenceResult;
struct ToolResult;
struct ToolStep;
class ExportBar;

enum class ImageFormat { Gif, Webp };

// The GIF tab's controls.
struct GifControls {
    QRadioButton* radioGIFOriginalDimension = nullptr;
    QRadioButton* radioGIFCustomDimension = nullptr;
    QRadioButton* radioGIFOriginalFPS = nullptr;
    QRadioButton* radioGIFCustomFPS = nullptr;
    QLineEdit* textGIFWidth = nullptr;
    QLineEdit* textGIFHeigth = nullptr;
    QCheckBox* checkGIFKeepAspectRatio = nullptr;
    QComboBox* comboGIFFPS = nullptr;
    QPushButton* btnGIFExport = nullptr;
    QAction* menuitemActionGIFExport = nullptr;
    QLineEdit* txtWebPLoops = nullptr;
    QPushButton* btnWebPExport = nullptr;
    QLabel* labelGIFRateNote = nullptr;
    QAction* menuitemActionWebPExport = nullptr;
};

// The interface texts the exports show.
struct ExportTexts {
    const QString& s_IDD_LOW_FRAME_NUMBER;
    const QString& s_IDD_INVALID_DIMENSION;
    const QString& s_IDD_INVALID_LOOP_COUNT;
    const QString& s_IDD_GIF_SAVED_OK;
    const QString& s_IDD_TOOL_MISSING;
    const QString& s_IDD_TOOL_FAILED;
    const QString& s_IDD_NO_OUTPUT;
    const QString& s_IDD_MOVE_FAILED;
    const QString& s_IDD_FOLDER_NOT_USABLE;
};

// What the export workflow works on: the application controller's fields it reads and writes,
// the GIF tab's controls and the services it calls.
struct ExportContext {
    const std::uint64_t& uFirstFrame;
    const std::uint64_t& uLastFrame;
    // The recording (its rate, frame count and last grab) and how it was captured.
    const recording::RecordingModel& recordingModel;
    const region::CaptureChoice& captureChoice;
    const QString& s_Output_Folder;
    const QString& s_Export_Folder;
    const QString& s_Pallete_Folder;
    const QString& sffmpegPath;
    const QString& simg2webpPath;
    bool& b_Export_In_Progress;
    std::uint64_t& i_Orig_Duration_in_Seconds;
    ExportTexts texts;

    GifControls controls;
    QWidget* window = nullptr;

    platform::Dialogs* dialogs = nullptr;
    platform::ProgressSheet& progress;
    // The runner that starts the encoders.
    std::function<ToolRunner&()> toolRunner;
    std::function<void(const QString& informativeText)> showErrorAlert;
    std::function<void(const QString& folder)> emptyFolder;
    // Ctrl+Q on the progress sheet: the app's own quit.
    std::function<void()> quit;

    BuiltInGifContext builtInGif;
    // An image was saved where the user chose.
    std::function<void()> imageSaved;
};

// The export workflow: the GIF tab's size and rate settings, the GIF export with its three
// encoder runs, and the WebP export. Main thread only; the tools run without blocking it.
class ExportController : public QObject {
    Q_OBJECT

  public:
    explicit ExportController(ExportContext context, QObject* parent = nullptr);
    ~ExportController() override;

    void OnGIFExport();
    void Generate_WebP();
    // The GIF tab is shown: its controls follow whether a recording is stored, and start at the
    // recording's own size and rate.
    void setUpForTab(bool recordingExists);

    void OnGIFOriginalResolution();
    void OnGIFCustomResolution();
    void OnGIFOriginalFPS();
    void OnGIFCustomFPS();
    void OnGIFChangeWidth();
    void OnGIFChangeHeigth();
    void OnGIFChangeKeepAspectRatio();

    // The app is going away: the running export's tool ends, its partial output goes, the sheet
    // closes; nothing is said.
    void abandonExport();
    bool exportRunning() const;

    // Before an export, for the working folders it uses: recreates one that went missing; false,
    // after an alert that names it, when something other than a folder is at its path.
    bool workingFoldersUsable(std::initializer_list<QString> folders);

  private:
    // The export's sheet with Cancel, for any export flow; `onCancel` runs once, from the event
    // loop, when the user asks to stop.
    void beginCancellableProgress(const QString& phase, std::function<void()> onCancel);
    void endExport();
    // An edit typed into a size field but not yet confirmed counts, as leaving the field would.
    void applyPendingGIFEdit();
    // The selection's frames as found on disk; nothing, after an alert, when too few are usable.
    std::optional<SelectionCheck> usableSelection();
    // The usable frames the Save tab's rate picks, with their delays in the timebase.
    SampledFrames sampledSelection(const SelectionCheck& frames, Timebase timebase) const;
    void startFfmpegGifExport(const SelectionCheck& frames, GifDimensions size);
    void startWebpExport(const SelectionCheck& frames, const std::string& loops,
                         GifDimensions size);
    void startWebpScaling(const SelectionCheck& frames, const std::string& loops,
                          GifDimensions size, const SampledFrames& sampled);
    void runWebp(const SelectionCheck& frames, const std::string& loops,
                 const std::vector<WebpFrame>& webpFrames);
    QString scalingPhaseText(std::size_t done, std::size_t total) const;
    // The scaled frames of the last WebP export go once it has ended, however it ended.
    void removeScaledWebpFrames();
    void runExportSequence(std::vector<ToolStep> steps, const ExportBar& bar,
                           const std::function<void(const SequenceResult&)>& onEnd);
    void reportSequenceFailure(const char* tool, const QString& toolPath,
                               const SequenceResult& result, const SelectionCheck& frames);
    void connectGIFSettings();
    void setGIFControlsEnabled(bool enabled);
    // The note beside the rate follows the chosen rate and the recording's.
    void showRateNote();
    void setSizeFieldsEnabled(bool enabled);
    void setGIFTexts(const QString& width, const QString& height);
    std::optional<PixelSize> recordedFrameSize() const;
    std::optional<platform::SizeF> referenceSize() const;
    bool exportCanStart() const;
    QString toolProblem(const char* tool, const QString& toolPath, const ToolResult& result,
                        bool outputMissing) const;
    // The save dialog for the image at `producedPath`, the move and the success alert, which
    // `note` ends when not empty. Cancelled (or the move failed), the image is kept for the next
    // export of the same recipe.
    void saveProducedImage(ImageFormat format, const QString& producedPath, const QString& note);
    // The path chosen for the image, with the format's extension; nothing when cancelled.
    std::optional<QString> chooseSavePath(const platform::SavePanelRequest& request);
    ExportRecipe currentRecipe(ImageFormat format) const;
    // The export starts: true when the image of an export of the same recipe was kept and has
    // been offered again, so nothing is to be encoded.
    bool offerKeptImage(ImageFormat format);

    ExportContext context_;
    // What the export under way is made from, and the image kept from the last one.
    ExportRecipe exportRecipe_;
    KeptExport keptImage_;
    bool settingGIFTexts_ = false;
    std::unique_ptr<ToolSequence> exportSequence_;
    // The export through the built-in encoder, when that is chosen (a child of this object).
    BuiltInGifFlow* builtInGif_ = nullptr;
    // The WebP export's frames scaled to the Save tab's size (a child of this object).
    ScaledFramesJob* webpScaling_ = nullptr;
    std::function<void(const ScaledFramesResult&)> onWebpScaled_;
    std::vector<std::string> scaledWebpFrames_;
};

}  // namespace exporting
