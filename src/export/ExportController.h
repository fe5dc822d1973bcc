#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "export/BuiltInGifContext.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;
class QWidget;

namespace platform {
class Dialogs;
class ProgressSheet;
}  // namespace platform

namespace exporting {

class BuiltInGifFlow;
class ToolRunner;
struct ToolResult;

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
    const std::uint64_t& u_Record_Current_FPS;
    const platform::Image& imgScreenCapture;
    const std::int64_t& i_Type_Screen_Capture;
    const platform::RectF& rect_Screen_Region;
    const QString& s_Output_Folder;
    const QString& s_Export_Folder;
    const QString& s_Pallete_Folder;
    const QString& sffmpegPath;
    const QString& simg2webpPath;
    bool& b_Export_In_Progress;
    std::uint64_t& u_Type_Progress;
    bool& terminated;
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

    BuiltInGifContext builtInGif;
    // An image was saved where the user chose.
    std::function<void()> imageSaved;
};

// The export workflow: the GIF tab's size and rate settings, the GIF export with its three
// encoder runs, and the WebP export. Main thread only; the monitored run turns the event loop.
class ExportController : public QObject {
    Q_OBJECT

  public:
    explicit ExportController(ExportContext context, QObject* parent = nullptr);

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

    // The encoder's diagnostic output during the monitored run, and its end.
    void errData(const std::string& bytes);
    void toolTerminated();

    // Before an export, for the working folders it uses: recreates one that went missing; false,
    // after an alert that names it, when something other than a folder is at its path.
    bool workingFoldersUsable(std::initializer_list<QString> folders);

  private:
    void connectGIFSettings();
    void setGIFControlsEnabled(bool enabled);
    void setSizeFieldsEnabled(bool enabled);
    void setGIFTexts(const QString& width, const QString& height);
    std::optional<platform::SizeF> referenceSize() const;
    bool exportCanStart() const;
    QString toolProblem(const char* tool, const QString& toolPath, const ToolResult& result,
                        const QString& expectedOutput) const;
    void saveProducedImage(const QString& producedPath, const QString& title,
                           const QString& successText);

    ExportContext context_;
    bool settingGIFTexts_ = false;
    // The export through the built-in encoder, when that is chosen (a child of this object).
    BuiltInGifFlow* builtInGif_ = nullptr;
};

}  // namespace exporting
