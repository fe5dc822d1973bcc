#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppEnvironment.h"
#include "app/QuitGuard.h"
#include "framestore/FolderHandle.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "trim/EditList.h"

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
class QTabWidget;
class QWidget;
class GatedTabWidget;
class MainWindow;
class View_Cut_Preview;
class View_Cut_Range;
class View_Record_Preview;
class Window_Progress;

namespace exporting {
class ExportController;
class ExportSettings;
class ToolRunner;
class WebpOptionsWidget;
struct ExportTexts;
}  // namespace exporting
namespace platform {
class ProgressSheet;
class RepeatingTimer;
class ScreenSource;
}  // namespace platform
namespace recording {
class RecordingController;
class RecordingModel;
class ScreenShareFlow;
}  // namespace recording
namespace region {
class CaptureChoice;
class CaptureModeController;
}  // namespace region
namespace trim {
class CropController;
class CutController;
class CutEditBar;
class EditCommands;
class Timeline;
}  // namespace trim

// The main window's tabs, by index.
enum class MainTab : int { Record = 0, Cut = 1, GIF = 2 };

// The holder of the application's state: paths, the models of the recording and the capture
// choice, the trim range, playback and export bookkeeping, the interface texts, the timers and
// references to every control. The behaviour of each workflow lives in a part it owns (recording,
// capture mode, cut, export), each given the models, fields and controls it uses; the views get
// their part at set-up. Start-up, the tab workflow and the menus are its own. Main thread only.
class AppDelegate : public QObject {
    Q_OBJECT

  public:
    explicit AppDelegate(AppEnvironment environment, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The state, in its models.
    recording::RecordingModel& recordingModel() const { return *recordingModel_; }
    region::CaptureChoice& captureChoice() const { return *captureChoice_; }
    trim::Timeline& timeline() const { return *timeline_; }

    recording::RecordingController& recording() const { return *recording_; }
    region::CaptureModeController& captureMode() const { return *captureMode_; }
    trim::CutController& cut() const { return *cut_; }
    trim::CropController& crop() const { return *crop_; }
    trim::CutEditBar& cutEditBar() const { return *cutEditBar_; }
    exporting::ExportController& exporter() const { return *exporter_; }
    exporting::ExportSettings& exportSettings() const { return *exportSettings_; }

    // Life cycle.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    void GetScreenSize();
    static QSize windowWillResize(QSize proposedSize);
    void windowWillClose();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    void applicationWillTerminate();
    void Terminate_App();
    // Start-up: offers the recording an earlier run left unfinished, if any.
    void offerUnfinishedRecording();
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
    void selectTab(MainTab tab) { selectTabViewItemAtIndex(static_cast<int>(tab)); }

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
    void OnMenuKeyboardShortcuts(QObject* sender);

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

    // Window list and grab options. The screen, the window list and the grabs are the
    // recording model's; the capture settings are the capture choice's.
    std::uint32_t listOptions = 1;
    std::uint32_t imageOptions = 0;
    platform::RectF imageBounds;
    platform::ScreenSource* screenSource() const { return environment_.screenSource; }

    // Recording: its status is the recording model's.
    std::uint64_t m_RecordStatus() const;

    // Trim and playback: the timeline's.
    std::uint64_t m_PlayStatus() const;
    std::uint64_t uCurrentFrame() const;
    float f_Cut_Percent_Menor() const;
    float f_Cut_Percent_Maior() const;
    std::uint64_t uFirstFrame() const;
    std::uint64_t uLastFrame() const;
    void TimerRefreshPlayRoutine();

    // Export and progress.
    std::unique_ptr<Window_Progress> windowProgress;
    std::uint64_t i_Orig_Duration_in_Seconds() const;

    // Export.
    // The GIF tab's size and rate controls.
    void OnGIFOriginalResolution(QObject* sender);
    void OnGIFCustomResolution(QObject* sender);
    void OnGIFOriginalFPS(QObject* sender);
    void OnGIFCustomFPS(QObject* sender);
    void OnGIFChangeWidth(QObject* sender);
    void OnGIFChangeHeigth(QObject* sender);
    void OnGIFChangeKeepAspectRatio(QObject* sender);
    // The runner that starts the encoders: the environment's, else our own over QProcess.
    exporting::ToolRunner& toolRunner();
    // True from the first check of an export to its last alert; a second export waits for it.
    bool b_Export_In_Progress() const;
    // The export texts as looked up for the current language.
    exporting::ExportTexts exportTexts() const;
    QString s_IDD_TOOL_MISSING, s_IDD_TOOL_FAILED, s_IDD_NO_OUTPUT, s_IDD_MOVE_FAILED;

    // Faults.
    QString s_IDD_FRAMES_NOT_WRITTEN, s_IDD_FOLDER_NOT_USABLE, s_IDD_INVALID_LOOP_COUNT;

    // The built-in GIF encoder.
    QString s_IDD_GIF_ENCODER, s_IDD_GIF_ENCODER_FFMPEG, s_IDD_GIF_ENCODER_BUILT_IN;
    QString s_IDD_GIF_ENCODER_BUILT_IN_TIP, s_IDD_GIF_DITHER, s_IDD_GIF_DITHER_TIP;
    QString s_IDD_GIF_FRAME_UNREADABLE, s_IDD_GIF_WRITE_FAILED, s_IDD_PROGRESS_GIF_FRAMES;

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
    // Beside the rate: the rate the export really plays at, when it is lower than the chosen one.
    QLabel* labelGIFRateNote = nullptr;
    // The GIF encoder choice and the built-in encoder's dithering.
    QLabel* labelGIFEncoder = nullptr;
    QComboBox* comboGIFEncoder = nullptr;
    QCheckBox* checkGIFDither = nullptr;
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
    // Save ▸ Export WebP, beside the WebP box's button.
    QAction* menuitemActionWebPExport = nullptr;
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
    void createParts();
    void connectControls();
    // The editor's commands: the button row on the Cut tab and the Cut menu's items.
    void addFormatOptions(exporting::WebpOptionsWidget* webpOptions);
    void createEditCommands();
    void connectActions();
    void lookUpInterfaceTexts();
    void placeInterfaceTexts();
    void placeTextsWithoutMnemonics();
    void setUpIcons();
    bool createWorkingFolders();
    void fillFrameRateList();
    void setSubmenus(bool record, bool cut, bool gif);
    void setUpCutTab();
    void setUpGIFTab();
    void registerScreenObserver();
    void watchScreen(class QScreen* screen);

    std::unique_ptr<exporting::ToolRunner> ownedToolRunner_;
    AppEnvironment environment_;
    std::unique_ptr<QSettings> settings_;
    bool terminating_ = false;
    // The frame folder as checked at start-up: the save pass writes through it.
    std::shared_ptr<const framestore::FolderHandle> outputFolderHandle_;

    // The models, made before the parts and gone after them.
    std::unique_ptr<recording::RecordingModel> recordingModel_;
    std::unique_ptr<region::CaptureChoice> captureChoice_;
    // The recording's frames in time, the selection and playback.
    std::unique_ptr<trim::Timeline> timeline_;
    // What a recovered recording brings back for the timeline, once its frames are stored.
    trim::RecoveredTimeline recoveredTimeline_;
    std::unique_ptr<exporting::ExportSettings> exportSettings_;

    // Declared after the state they work on, so they go first; the recording's frame writer
    // reads array_Images until it is gone.
    std::unique_ptr<platform::ProgressSheet> progressSheet_;
    std::unique_ptr<recording::RecordingController> recording_;
    std::unique_ptr<region::CaptureModeController> captureMode_;
    std::unique_ptr<trim::CutController> cut_;
    std::unique_ptr<trim::CropController> crop_;
    std::unique_ptr<trim::EditCommands> editCommands_;
    trim::CutEditBar* cutEditBar_ = nullptr;
    std::unique_ptr<exporting::ExportController> exporter_;
    std::unique_ptr<recording::ScreenShareFlow> shareFlow_;
    class QSystemTrayIcon* trayIcon_ = nullptr;

  public:
    // Why Record cannot start or resume now, however it is asked for; empty when it can.
    QString recordRefusal() const;
    // Record from anywhere (the Record tab, the menu, a shortcut, the tray, a later start, a
    // start delay running out): the one check, then the Record tab (playback ended), then
    // Record. Returns why it was refused, empty when it went ahead; a refused Record changes
    // nothing.
    QString recordFromAnywhere();

    // Record, Pause, Stop and Show from outside the window: a later start's command
    // ("record", "pause", "stop", "activate") and the tray icon. Each is checked first: the
    // refusal says why it cannot run now, empty when it can.
    QString refusalOfRemoteCommand(const QString& command) const;
    void runRemoteCommand(const QString& command);
    recording::ScreenShareFlow& shareFlow() const { return *shareFlow_; }

  private:
    void createShareFlow();
    void setUpTrayIcon();
    void runTrayCommand(const QString& command);

  public:
    // Asks first when quitting would lose a recording never exported; true to quit.
    bool quitAllowed();
    // A recording is being made or written to the frame store.
    bool recordingUnderWay() const;
    QuitGuard quitGuard;
    // Record, Pause and Stop while another window has the focus (X11 only).
    std::unique_ptr<QObject> globalShortcuts;
};
