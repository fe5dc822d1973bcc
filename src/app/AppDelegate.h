#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppEnvironment.h"
#include "export/ToolRunner.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "recording/CompressedFrameList.h"
#include "recording/FrameWriter.h"
#include "recording/PreviewCrop.h"
#include "recording/RateMeasurement.h"
#include "recording/RecordStateMachine.h"
#include "recording/WindowEntries.h"
#include "region/FrameDimension.h"
#include "trim/SelectionFrames.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QSettings;
class QShortcut;
class QTabWidget;
class QWidget;
class GatedTabWidget;
class MainWindow;
class View_Cut_Preview;
class View_Cut_Range;
class View_Record_Preview;
class Window_Progress;
class Window_Transparent_Region;

namespace platform {
class RepeatingTimer;
class ScreenSource;
}  // namespace platform
namespace recording {
class CompressedFrameList;
}

// The one object that holds the application's whole state: paths, capture settings, the recording,
// the trim range, playback and export bookkeeping, the interface texts, the timers and references
// to every control. Views and dialogs read and write its fields directly. Main thread only.
class AppDelegate : public QObject {
    Q_OBJECT

  public:
    explicit AppDelegate(AppEnvironment environment, QObject* parent = nullptr);
    ~AppDelegate() override;

    static AppDelegate* instance();

    // Life cycle.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    void GetScreenSize();
    static QSize windowWillResize(QSize proposedSize);
    void windowWillClose();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    void applicationWillTerminate();
    void Terminate_App();
    void screenParametersChanged();

    // Working folders and frames.
    void RemoveAllContentInFolder(const QString& folder);
    bool saveImage(const platform::Image& image, const QString& path) const;
    QString framePath(std::uint64_t frameNumber) const;
    bool frameZeroExists() const;

    // Tabs.
    bool tabViewShouldSelectTabViewItem(QTabWidget* tabView, QWidget* item) const;
    void tabViewDidSelectTabViewItem(QTabWidget* tabView, QWidget* item);
    void selectTabViewItemAtIndex(int index);

    // Timers.
    void startOneSecondTimer();
    void startRefreshTimer();
    void TimerDebug1SecondRoutine();
    void TimerRefreshVideoRoutine();

    // Menu commands.
    void OnMenuQuit(QObject* sender);
    void OnMenuTabRecord(QObject* sender);
    void OnMenuTabCut(QObject* sender);
    void OnMenuTabGIF(QObject* sender);
    void OnMenuActionRecordFullScreen(QObject* sender);
    void OnMenuActionRecordRegion(QObject* sender);
    void OnMenuActionRecordRecord(QObject* sender);
    void OnMenuActionRecordPause(QObject* sender);
    void OnMenuActionRecordStop(QObject* sender);
    void OnMenuActionRecordFPS(QObject* sender);
    void OnMenuActionCutPlay(QObject* sender);
    void OnMenuActionCutPause(QObject* sender);
    void OnMenuActionCutStop(QObject* sender);
    void OnMenuActionGIFExport(QObject* sender);
    void OnMenuHelpAppHomePage(QObject* sender);
    void OnMenuHelpCompanyHomePage(QObject* sender);
    void OnMenuHelpPrivacyPolicy(QObject* sender);
    void OnMenuHelpSubmitTicket(QObject* sender);
    void OnMenuAbout(QObject* sender);

    // Tab actions of the Record, Cut and GIF tabs.
    void OnRecordFullScreen(QObject* sender);
    void OnRecordRegion(QObject* sender);
    void OnRecordRecord(QObject* sender);
    void OnRecordPause(QObject* sender);
    void OnRecordStop(QObject* sender);
    void OnRecordFPS(QObject* sender);
    void OnCutPlay(QObject* sender);
    void OnCutPause(QObject* sender);
    void OnCutStop(QObject* sender);
    void OnGIFExport(QObject* sender);
    void Generate_WebP(QObject* sender);

    // Help addresses, from the settings with defaults.
    QSettings& settings() const { return *settings_; }
    platform::Dialogs& dialogs() const { return *environment_.dialogs; }
    void showErrorAlert(const QString& informativeText);

    // Working paths.
    QString s_Output_Folder;
    QString s_Export_Folder;
    QString s_Pallete_Folder;
    QString sffmpegPath;
    QString simg2webpPath;

    // Screen and window list.
    platform::RectF frame_Screen;
    platform::SizeF size_Screen;
    std::uint32_t listOptions = 1;
    std::uint32_t imageOptions = 0;
    platform::RectF imageBounds;
    platform::Image imgScreenCapture;
    platform::Image imageScreenCaptureFinal;

    // Capture settings.
    std::uint64_t u_FPS = 0;
    std::int64_t i_Type_Screen_Capture = 0;
    std::int64_t b_Show_Select_Region_How_To = 0;
    platform::RectF rect_Screen_Region;
    platform::SizeF size_Region;
    region::ScreenPointSquares arrayScreenPointSquare;
    // Capture region.
    // The region overlay while a region selection runs, none otherwise (owned by that run).
    QPointer<Window_Transparent_Region> pFullScreen;

    // Recording.
    std::uint64_t m_RecordStatus = 0;
    // The rate counters live in one place; these names are theirs.
    recording::RateMeasurement rateMeasurement;
    std::uint64_t& u_Record_Current_Frame = rateMeasurement.u_Record_Current_Frame;
    std::uint64_t u_Record_Current_FPS = 0;
    std::uint64_t& i_debug_number_of_view_refresh = rateMeasurement.i_debug_number_of_view_refresh;
    std::int64_t& i_Actual_FPS_while_Recording = rateMeasurement.i_Actual_FPS_while_Recording;
    std::uint64_t& u_number_of_seconds = rateMeasurement.u_number_of_seconds;
    void updateWindowList();
    void createMultiWindowShot(const std::vector<recording::WindowEntry>& entries);
    void setOutputImage(const platform::Image& image);
    // Start-up: says once why the screen cannot be captured, if it cannot.
    void checkScreenSource();
    // The preview's capture step: makes the frame and appends it while recording.
    void captureFrame();
    // The frame from the last grab, cropped in region mode.
    void makeFinalFrame();
    recording::RegionCrop regionCrop;
    // For packing only what changed: the grab before the last one, and where the last one
    // differs from it.
    platform::Image grabBeforeLast;
    std::optional<platform::RectF> lastGrabChange;
    // In full-screen mode, where the frame differs from the grab before it; else nothing.
    std::optional<platform::RectF> fullScreenChange() const;
    void completeSavePassStep(std::uint64_t frameIndex, bool written);
    platform::ScreenSource* screenSource() const { return environment_.screenSource; }
    std::vector<recording::WindowEntry> arrayController;
    std::vector<recording::WindowEntry> arrayWindowsMinusScreenCamera;
    std::shared_ptr<recording::WindowListApplierData> windowListData;
    recording::RecordStateMachine recordState;
    // Set by the capture tick, taken by the preview's next drawing: only drawings the tick asked
    // for capture a frame, so exposes and resizes never add frames.
    bool frameDue = false;
    // Why capture does not work, shown in the preview; empty while it works.
    QString captureUnavailableReason;
    std::uint64_t memoryBudgetBytes = 0;
    bool memoryBudgetReached = false;
    std::uint64_t frameWriteFailures = 0;
    recording::CompressedFrameList array_Images;
    // Declared after array_Images: it reads the frames until it is gone.
    std::unique_ptr<recording::FrameWriter> frameWriter;
    // The writing step of the save pass; tests replace it.
    recording::FrameWriter::WriteFrame writeFrame;

    // Trim and playback.
    std::uint64_t m_PlayStatus = 0;
    float f_Cut_Percent_Menor = 0.0f;
    float f_Cut_Percent_Maior = 100.0f;
    std::uint64_t uFirstFrame = 0;
    std::uint64_t uLastFrame = 0;
    std::uint64_t uCurrentFrame = 0;

    // Trim.
    void TimerRefreshPlayRoutine();
    // Space: Pause while playing, else Play when it is offered.
    void OnCutPlayPause();
    // Recomputes `uFirstFrame`/`uLastFrame` from the percentages and `u_Record_Current_Frame`.
    trim::SelectionFrames updateSelectionFrames();
    // Frames readable from `array_Images`; 0 before any recording.
    std::uint64_t framesInMemory() const;
    // The play timer's routine and the Space shortcut of the Cut tab.
    void setUpPlayback();
    QShortcut* shortcutCutPlayPause = nullptr;

    // Export and progress.
    std::unique_ptr<Window_Progress> windowProgress;
    std::uint64_t u_Type_Progress = 0;
    bool terminated = false;
    std::uint64_t i_Orig_Duration_in_Seconds = 0;

    // Export.
    // The GIF tab's size and rate controls.
    void OnGIFOriginalResolution(QObject* sender);
    void OnGIFCustomResolution(QObject* sender);
    void OnGIFOriginalFPS(QObject* sender);
    void OnGIFCustomFPS(QObject* sender);
    void OnGIFChangeWidth(QObject* sender);
    void OnGIFChangeHeigth(QObject* sender);
    void OnGIFChangeKeepAspectRatio(QObject* sender);
    // The encoder's diagnostic output during the monitored run, and its end.
    void errData(const std::string& bytes);
    void toolTerminated();
    // The runner that starts the encoders: the environment's, else our own over QProcess.
    exporting::ToolRunner& toolRunner();
    // True from the first check of an export to its last alert; a second export waits for it.
    bool b_Export_In_Progress = false;
    QString s_IDD_TOOL_MISSING, s_IDD_TOOL_FAILED, s_IDD_NO_OUTPUT, s_IDD_MOVE_FAILED;

    // Faults.
    // Before an export, for the working folders it uses: recreates one that went missing; false,
    // after an alert that names it, when something other than a folder is at its path.
    bool workingFoldersUsable(std::initializer_list<QString> folders);
    // After a save pass that could not write every frame: says how many, and where.
    void reportUnwrittenFrames(std::size_t count);
    QString s_IDD_FRAMES_NOT_WRITTEN, s_IDD_FOLDER_NOT_USABLE, s_IDD_INVALID_LOOP_COUNT;

    // Timers (owned here; "invalidate" stops one) and the screen observer's registration.
    platform::RepeatingTimer* timerVideoRefresh = nullptr;
    platform::RepeatingTimer* timerdebug1Second = nullptr;
    platform::RepeatingTimer* timerPlayRefresh = nullptr;
    std::vector<QMetaObject::Connection> localeChangeObserver;

    // Interface texts.
    QString s_App_Name;
    QString s_IDD_OK, s_IDD_CANCEL, s_IDD_CLOSE, s_IDD_ABOUT, s_IDD_HELP, s_IDD_QUIT;
    QString s_IDD_APP_HOME_PAGE, s_IDD_COMPANY_PAGE, s_IDD_PRIVACY_POLICY, s_IDD_SUBMIT_TICKET;
    QString s_IDD_RECORD, s_IDD_PAUSE, s_IDD_STOP, s_IDD_CUT, s_IDD_SAVE, s_IDD_FULL_SCREEN;
    QString s_IDD_REGION, s_IDD_FPS, s_IDD_INSTRUCTIONS, s_IDD_RESOLUTION_EQUAL;
    QString s_IDD_RESOLUTION_CUSTOM, s_IDD_WIDTH, s_IDD_HEIGHT, s_IDD_KEEP_ASPECT_RATIO;
    QString s_IDD_FPS_EQUAL, s_IDD_FORCE_FPS, s_IDD_NOTE, s_IDD_GENERATE_GIF;
    QString s_IDD_LOW_FRAME_NUMBER, s_IDD_INVALID_DIMENSION, s_IDD_GIF_SAVED_OK, s_IDD_PLAY;

    // Controls of the main window and menu (owned by the window).
    MainWindow* window = nullptr;
    GatedTabWidget* tabviewMain = nullptr;
    View_Record_Preview* viewRecordPreview = nullptr;
    QPushButton* btnRecordFullScreen = nullptr;
    QPushButton* btnRecordRegion = nullptr;
    QPushButton* btnRecordRecord = nullptr;
    QPushButton* btnRecordPause = nullptr;
    QPushButton* btnRecordStop = nullptr;
    QPushButton* btnRecordFPS = nullptr;
    View_Cut_Preview* viewCutPreview = nullptr;
    View_Cut_Range* viewCutRange = nullptr;
    QPushButton* btnCutPlay = nullptr;
    QPushButton* btnCutPause = nullptr;
    QPushButton* btnCutStop = nullptr;
    QRadioButton* radioGIFOriginalDimension = nullptr;
    QRadioButton* radioGIFCustomDimension = nullptr;
    QRadioButton* radioGIFOriginalFPS = nullptr;
    QRadioButton* radioGIFCustomFPS = nullptr;
    QLineEdit* textGIFWidth = nullptr;
    QLineEdit* textGIFHeigth = nullptr;
    QCheckBox* checkGIFKeepAspectRatio = nullptr;
    QComboBox* comboGIFFPS = nullptr;
    QPushButton* btnGIFExport = nullptr;
    QLineEdit* txtWebPLoops = nullptr;
    QPushButton* btnWebPExport = nullptr;
    QLabel* labelInstructions = nullptr;
    QLabel* labelWidth = nullptr;
    QLabel* labelHeight = nullptr;
    QLabel* labelFPS = nullptr;
    QLabel* labelNote = nullptr;
    QAction* menuitemTabRecord = nullptr;
    QAction* menuitemTabCut = nullptr;
    QAction* menuitemTabGIF = nullptr;
    QAction* submenuitemRecord = nullptr;
    QAction* submenuitemCut = nullptr;
    QAction* submenuitemGIF = nullptr;
    QAction* menuitemActionRecordFullScreen = nullptr;
    QAction* menuitemActionRecordRegion = nullptr;
    QAction* menuitemActionRecordRecord = nullptr;
    QAction* menuitemActionRecordPause = nullptr;
    QAction* menuitemActionRecordStop = nullptr;
    QAction* menuitemActionRecordFPS = nullptr;
    QAction* menuitemActionCutPlay = nullptr;
    QAction* menuitemActionCutPause = nullptr;
    QAction* menuitemActionCutStop = nullptr;
    QAction* menuitemActionGIFExport = nullptr;
    QAction* menuitemAbout = nullptr;
    QAction* menuitemQuit = nullptr;
    QAction* menuitemHelp = nullptr;
    QAction* menuitemAppHomePage = nullptr;
    QAction* menuitemCompanyHomePage = nullptr;
    QAction* menuitemPrivacyPolicy = nullptr;
    QAction* menuitemSubmitTicket = nullptr;

    // The per-tab command groups; a disabled submenu also switches off its commands' shortcuts.
    QActionGroup* commandsRecord = nullptr;
    QActionGroup* commandsCut = nullptr;
    QActionGroup* commandsGIF = nullptr;

  private:
    void connectControls();
    void connectActions();
    void lookUpInterfaceTexts();
    void placeInterfaceTexts();
    void setUpIcons();
    bool createWorkingFolders();
    void fillFrameRateList();
    void setSubmenus(bool record, bool cut, bool gif);
    void setUpCutTab();
    void setUpGIFTab();
    void setGIFControlsEnabled(bool enabled);
    void registerScreenObserver();
    void watchScreen(class QScreen* screen);

    // Export.
    void connectGIFSettings();
    void setGIFTexts(const QString& width, const QString& height);
    bool exportCanStart() const;
    QString toolProblem(const char* tool, const QString& toolPath,
                        const exporting::ToolResult& result, const QString& expectedOutput) const;
    void saveProducedImage(const QString& producedPath, const QString& title,
                           const QString& successText);
    std::unique_ptr<exporting::ToolRunner> ownedToolRunner_;
    bool settingGIFTexts_ = false;

    AppEnvironment environment_;
    std::unique_ptr<QSettings> settings_;
    bool terminating_ = false;
};
