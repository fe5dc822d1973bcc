#include "app/AppDelegate.h"

#include <unistd.h>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Window_Progress.h"
#include "export/ExportController.h"
#include "export/ExportSettings.h"
#include "export/GifQualityWidget.h"
#include "export/ToolRunner.h"
#include "export/WebpOptionsMemory.h"
#include "export/ui/FormatChoice.h"
#include "export/ui/SizeEstimateLabel.h"
#include "export/ui/WebpOptionsWidget.h"
#include "framestore/FrameFiles.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/ProgressSheet.h"
#include "platform/qt/RepeatingTimer.h"
#include "platform/qt/TextKeyProperty.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureChoice.h"
#include "region/CaptureModeController.h"
#include "trim/CropController.h"
#include "trim/CutController.h"
#include "trim/EditCommands.h"
#include "trim/JournalEdits.h"
#include "trim/Timeline.h"
#include "trim/ui/CutEditBar.h"
#include "ui_MainWindow.h"

namespace {

// The menu that holds `item`.
QMenu* menuOf(const QAction* item) {
    for (QObject* owner : item->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return menu;
        }
    }
    return nullptr;
}

// The progress sheet the workflows drive: a fresh Window_Progress in `windowProgress` for each
// use, over the main window.
class WindowProgressSheet : public platform::ProgressSheet {
  public:
    WindowProgressSheet(std::unique_ptr<Window_Progress>& sheet, QWidget* mainWindow)
        : sheet_(sheet), mainWindow_(mainWindow) {}

    void begin(double maximum) override {
        sheet_ = std::make_unique<Window_Progress>(mainWindow_);
        sheet_->beginSheet();
        sheet_->setMinValue(0);
        sheet_->setMaxValue(maximum);
        sheet_->setDoubleValue(0);
    }
    bool isOpen() const override { return sheet_ != nullptr; }
    void setValue(double value) override {
        if (sheet_) {
            sheet_->setDoubleValue(value);
        }
    }
    void end() override {
        if (sheet_) {
            sheet_->endSheet();
            sheet_.reset();
        }
    }
    void setPhase(const QString& text) override {
        if (sheet_) {
            sheet_->setPhase(text);
        }
    }
    void setIndeterminate(bool indeterminate) override {
        if (sheet_) {
            sheet_->setIndeterminate(indeterminate);
        }
    }
    void setCancellable(std::function<void()> onCancel, std::function<void()> onQuit) override {
        if (!sheet_) {
            return;
        }
        sheet_->setCancellable(true);
        // Queued: the handlers may end this sheet, which must not go while it emits.
        QObject::connect(sheet_.get(), &Window_Progress::cancelRequested, sheet_.get(),
                         std::move(onCancel), Qt::QueuedConnection);
        QObject::connect(sheet_.get(), &Window_Progress::quitRequested, sheet_.get(),
                         std::move(onQuit), Qt::QueuedConnection);
    }

  private:
    std::unique_ptr<Window_Progress>& sheet_;
    QWidget* mainWindow_;
};

}  // namespace

// Resources linked from a static library must be registered by hand.
static void registerIconResources() {
    Q_INIT_RESOURCE(icons);
}

void exitProcessNow(int status) {
    std::fflush(nullptr);
    ::_exit(status);
}

AppDelegate::AppDelegate(AppEnvironment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      recordingModel_(std::make_unique<recording::RecordingModel>()),
      captureChoice_(std::make_unique<region::CaptureChoice>()),
      timeline_(std::make_unique<trim::Timeline>(trim::TimelineRecording{
          .frameCount = [this] { return recordingModel_->u_Record_Current_Frame(); },
          .fps = [this] { return recordingModel_->u_Record_Current_FPS(); },
      })) {
    registerIconResources();
    if (!environment_.exitProcess) {
        environment_.exitProcess = [](int status) { exitProcessNow(status); };
    }
    if (environment_.documentsFolder.isEmpty()) {
        environment_.documentsFolder =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    settings_ =
        environment_.settingsFile.isEmpty()
            ? std::make_unique<QSettings>(QStringLiteral("Vantelo"), QStringLiteral("Vantelo"))
            : std::make_unique<QSettings>(environment_.settingsFile, QSettings::IniFormat);

    timerVideoRefresh = new platform::RepeatingTimer(this);
    timerdebug1Second = new platform::RepeatingTimer(this);
    timerPlayRefresh = new platform::RepeatingTimer(this);
    window = new MainWindow();
    window->setCloseHandler([this] { windowWillClose(); });
    window->setCloseGuard([this] { return quitAllowed(); });
    connectControls();
    createParts();
    connectActions();
}

std::uint64_t AppDelegate::m_PlayStatus() const {
    return timeline_->m_PlayStatus();
}

std::uint64_t AppDelegate::uCurrentFrame() const {
    return timeline_->uCurrentFrame();
}

float AppDelegate::f_Cut_Percent_Menor() const {
    return timeline_->f_Cut_Percent_Menor();
}

float AppDelegate::f_Cut_Percent_Maior() const {
    return timeline_->f_Cut_Percent_Maior();
}

std::uint64_t AppDelegate::uFirstFrame() const {
    return timeline_->uFirstFrame();
}

std::uint64_t AppDelegate::uLastFrame() const {
    return timeline_->uLastFrame();
}

AppDelegate::~AppDelegate() {
    windowProgress.reset();
    delete window;
}

void AppDelegate::createParts() {
    progressSheet_ = std::make_unique<WindowProgressSheet>(windowProgress, window);
    auto alert = [this](const QString& text) { showErrorAlert(text); };
    auto emptyFolder = [this](const QString& folder) { RemoveAllContentInFolder(folder); };

    recording_ = std::make_unique<recording::RecordingController>(
        *recordingModel_, *captureChoice_,
        recording::RecordingControls{
            .fullScreen = {btnRecordFullScreen, menuitemActionRecordFullScreen},
            .region = {btnRecordRegion, menuitemActionRecordRegion},
            .record = {btnRecordRecord, menuitemActionRecordRecord},
            .pause = {btnRecordPause, menuitemActionRecordPause},
            .stop = {btnRecordStop, menuitemActionRecordStop},
            .frameRate = {btnRecordFPS, menuitemActionRecordFPS},
            .viewRecordPreview = viewRecordPreview,
            .window = window,
            .labelRecordStatus = window->ui().labelRecordStatus,
        },
        recording::RecordingServices{
            .screenSource = environment_.screenSource,
            .settings = *settings_,
            .progress = *progressSheet_,
            .s_Output_Folder = [this] { return s_Output_Folder; },
            .outputFolder = [this] { return outputFolderHandle_; },
            .showErrorAlert = alert,
            .askErrorQuestion =
                [this](const QString& text, const QString& accept, const QString& reject) {
                    return dialogs().ask(window, qtTrId("IDD_ERROR"), text, accept, reject);
                },
            .emptyFolder = emptyFolder,
            .restartRefreshTimer = [this] { startRefreshTimer(); },
            .savePassFinished =
                [this] {
                    quitGuard.recordingStored(recordingModel_->array_Images().size() > 0);
                    timeline_->startRecording(std::exchange(recoveredTimeline_, {}));
                    cut_->selectWholeRecording();
                    selectTab(MainTab::Cut);
                    shareFlow_->recordingSaved();
                },
            .startDelayEnded =
                [this] {
                    if (const QString refusal = recordFromAnywhere(); !refusal.isEmpty()) {
                        showErrorAlert(refusal);
                    }
                },
        });
    viewRecordPreview->setController(recording_.get());
    // An edited recording survives a crash: its journal keeps the edit list.
    connect(timeline_.get(), &trim::Timeline::editListChanged, recording_.get(),
            [this](const trim::EditList& edits) {
                recording_->journalEdits(trim::journalEdits(edits));
            });
    connect(timerVideoRefresh, &platform::RepeatingTimer::fired, recording_.get(),
            &recording::RecordingController::TimerRefreshVideoRoutine);
    connect(timerdebug1Second, &platform::RepeatingTimer::fired, recording_.get(),
            &recording::RecordingController::TimerDebug1SecondRoutine);

    captureMode_ = std::make_unique<region::CaptureModeController>(
        *captureChoice_, region::CaptureModeControls{.window = window},
        region::CaptureModeServices{
            .screenSource = environment_.screenSource,
            .settings = *settings_,
            .GetScreenSize = [this] { GetScreenSize(); },
            .size_Screen = [this] { return recordingModel_->size_Screen(); },
        });

    const trim::CutControls cutControls{
        .play = {btnCutPlay, menuitemActionCutPlay},
        .pause = {btnCutPause, menuitemActionCutPause},
        .stop = {btnCutStop, menuitemActionCutStop},
        .viewCutPreview = viewCutPreview,
        .viewCutRange = viewCutRange,
        .timerPlayRefresh = timerPlayRefresh,
        .labelTrimReadout = window->ui().labelTrimReadout,
    };
    cut_ = std::make_unique<trim::CutController>(*timeline_, recordingModel_->array_Images(),
                                                 cutControls, [this] { return frameZeroExists(); });
    cut_->addFilmstrip(window->ui().layoutCut, [this] {
        return [folder = s_Output_Folder.toStdString()](std::uint64_t recorded) {
            return framestore::frameFilePath(folder, recorded);
        };
    });

    exportSettings_ = std::make_unique<exporting::ExportSettings>();
    // The WebP's encoder options, which the format choice shows while WebP is chosen.
    auto* webpOptions = new exporting::WebpOptionsWidget(*exportSettings_, window->ui().tabGIF);
    exporting::rememberWebpOptions(*exportSettings_, *settings_, webpOptions);
    auto* gifEstimate = new exporting::SizeEstimateLabel(btnGIFExport->parentWidget());
    window->ui().layoutGIFExport->insertWidget(window->ui().layoutGIFExport->indexOf(btnGIFExport),
                                               gifEstimate);
    auto* fitUnder = new QPushButton(btnGIFExport->parentWidget());
    window->ui().layoutGIFExport->insertWidget(window->ui().layoutGIFExport->indexOf(btnGIFExport),
                                               fitUnder);
    auto* fitUnderAction = new QAction(window);
    fitUnderAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    fitUnderAction->setProperty(kTextKeyProperty, "IDD_FIT_UNDER");
    window->ui().menuGIF->insertAction(menuitemActionWebPExport, fitUnderAction);
    auto* webpEstimate = new exporting::SizeEstimateLabel(btnWebPExport->parentWidget());
    window->ui().layoutWebP->insertWidget(window->ui().layoutWebP->indexOf(btnWebPExport),
                                          webpEstimate);
    exporter_ = std::make_unique<exporting::ExportController>(exporting::ExportParts{
        .settings = *exportSettings_,
        .array_Images = recordingModel_->array_Images(),
        .settingsFile = *settings_,
        .controls = {radioGIFOriginalDimension, radioGIFCustomDimension, radioGIFOriginalFPS,
                     radioGIFCustomFPS, textGIFWidth, textGIFHeigth, checkGIFKeepAspectRatio,
                     comboGIFFPS, btnGIFExport, menuitemActionGIFExport, txtWebPLoops,
                     btnWebPExport, labelGIFRateNote, menuitemActionWebPExport, comboGIFEncoder,
                     checkGIFDither, webpOptions},
        .window = window,
        .dialogs = environment_.dialogs,
        .progress = *progressSheet_,
        .toolRunner = [this]() -> exporting::ToolRunner& { return toolRunner(); },
        .showErrorAlert = alert,
        .emptyFolder = emptyFolder,
        .quit = [this] { OnMenuQuit(this); },
        .imageSaved = [this] { quitGuard.imageSaved(); },
        .workingPaths =
            [this] {
                return exporting::WorkingPaths{s_Output_Folder, s_Export_Folder, s_Pallete_Folder,
                                               sffmpegPath, simg2webpPath};
            },
        .timelineFrames = [this] { return timeline_->selectedFrames(); },
        .recordedFrames = [this] { return recordingModel_->u_Record_Current_Frame(); },
        .crop = [this] { return timeline_->editList().crop; },
        .recordingRate = [this] { return recordingModel_->u_Record_Current_FPS(); },
        .referenceInputs =
            [this] {
                exporting::ReferenceInputs inputs{captureChoice_->i_Type_Screen_Capture(),
                                                  captureChoice_->rect_Screen_Region(),
                                                  {}};
                if (!recordingModel_->imgScreenCapture().isEmpty()) {
                    inputs.screenImage = recordingModel_->imgScreenCapture().size();
                }
                return inputs;
            },
        .gifEstimateLabel = gifEstimate,
        .webpEstimateLabel = webpEstimate,
        .btnGIFFitUnder = fitUnder,
        .menuitemActionGIFFitUnder = fitUnderAction,
    });
    addFormatOptions(webpOptions);
    createShareFlow();
    createEditCommands();
    // After the editor's commands, so that the Cut menu lists Crop… below them.
    crop_ = std::make_unique<trim::CropController>(
        *timeline_, trim::CropControls{.preview = viewCutPreview,
                                       .cutMenu = menuOf(menuitemActionCutPlay),
                                       .showCutTab = [this] { selectTab(MainTab::Cut); },
                                       .recordingExists = [this] { return frameZeroExists(); }});
}

// The options of the GIF's and the WebP's built-in encoders, shown in the format choice while
// their format is chosen; Export GIF and Export WebP use them as well.
void AppDelegate::addFormatOptions(exporting::WebpOptionsWidget* webpOptions) {
    exporting::FormatChoice* choice = exporter_->formatChoice();
    auto* gifQuality = new exporting::GifQualityWidget(*exportSettings_, window->ui().tabGIF);
    if (choice) {
        choice->addFormatOptions(QStringLiteral("gif"), gifQuality);
        choice->addFormatOptions(QStringLiteral("webp"), webpOptions);
        webpOptions->placeInTabOrder(choice->formatList());
    }
}

void AppDelegate::createEditCommands() {
    const recording::CompressedFrameList& frames = recordingModel_->array_Images();
    editCommands_ = std::make_unique<trim::EditCommands>(
        *timeline_,
        trim::EditServices{
            .image = [&frames](std::uint64_t recorded) { return frames.frame(recorded); },
            .recordingStored = [this] { return frameZeroExists(); },
            .exportRunning = [this] { return b_Export_In_Progress(); },
            .stopPlayback =
                [this] {
                    if (timeline_->playStatus() != trim::PlayStatus::Stopped) {
                        cut_->OnCutStop();
                    }
                },
            .progress = progressSheet_.get(),
            .quit = [this] { OnMenuQuit(this); },
        });
    connect(exportSettings_.get(), &exporting::ExportSettings::b_Export_In_ProgressChanged,
            editCommands_.get(), &trim::EditCommands::refresh);
    Ui::MainWindow& ui = window->ui();
    cutEditBar_ = new trim::CutEditBar(*editCommands_, ui.tabCut);
    ui.layoutCut->insertWidget(ui.layoutCut->indexOf(ui.labelTrimReadout) + 1, cutEditBar_);
    ui.menuCut->addSeparator();
    for (QAction* action : cutEditBar_->menuActions()) {
        ui.menuCut->addAction(action);
        if (!action->isSeparator()) {
            commandsCut->addAction(action);
        }
    }
}

void AppDelegate::connectControls() {
    Ui::MainWindow& ui = window->ui();
    tabviewMain = ui.tabviewMain;
    viewRecordPreview = ui.viewRecordPreview;
    btnRecordFullScreen = ui.btnRecordFullScreen;
    btnRecordRegion = ui.btnRecordRegion;
    btnRecordRecord = ui.btnRecordRecord;
    btnRecordPause = ui.btnRecordPause;
    btnRecordStop = ui.btnRecordStop;
    btnRecordFPS = ui.btnRecordFPS;
    viewCutPreview = ui.viewCutPreview;
    viewCutRange = ui.viewCutRange;
    btnCutPlay = ui.btnCutPlay;
    btnCutPause = ui.btnCutPause;
    btnCutStop = ui.btnCutStop;
    radioGIFOriginalDimension = ui.radioGIFOriginalDimension;
    radioGIFCustomDimension = ui.radioGIFCustomDimension;
    radioGIFOriginalFPS = ui.radioGIFOriginalFPS;
    radioGIFCustomFPS = ui.radioGIFCustomFPS;
    textGIFWidth = ui.textGIFWidth;
    textGIFHeigth = ui.textGIFHeigth;
    checkGIFKeepAspectRatio = ui.checkGIFKeepAspectRatio;
    comboGIFFPS = ui.comboGIFFPS;
    btnGIFExport = ui.btnGIFExport;
    txtWebPLoops = ui.txtWebPLoops;
    btnWebPExport = ui.btnWebPExport;
    labelInstructions = ui.labelInstructions;
    labelWidth = ui.labelWidth;
    labelHeight = ui.labelHeight;
    labelFPS = ui.labelFPS;
    labelNote = ui.labelNote;
    labelGIFRateNote = ui.labelGIFRateNote;
    labelGIFEncoder = ui.labelGIFEncoder;
    comboGIFEncoder = ui.comboGIFEncoder;
    checkGIFDither = ui.checkGIFDither;
    menuitemTabRecord = ui.menuitemTabRecord;
    menuitemTabCut = ui.menuitemTabCut;
    menuitemTabGIF = ui.menuitemTabGIF;
    submenuitemRecord = ui.menuRecord->menuAction();
    submenuitemCut = ui.menuCut->menuAction();
    submenuitemGIF = ui.menuGIF->menuAction();
    menuitemActionRecordFullScreen = ui.menuitemActionRecordFullScreen;
    menuitemActionRecordRegion = ui.menuitemActionRecordRegion;
    menuitemActionRecordRecord = ui.menuitemActionRecordRecord;
    menuitemActionRecordPause = ui.menuitemActionRecordPause;
    menuitemActionRecordStop = ui.menuitemActionRecordStop;
    menuitemActionRecordFPS = ui.menuitemActionRecordFPS;
    menuitemActionCutPlay = ui.menuitemActionCutPlay;
    menuitemActionCutPause = ui.menuitemActionCutPause;
    menuitemActionCutStop = ui.menuitemActionCutStop;
    menuitemActionGIFExport = ui.menuitemActionGIFExport;
    menuitemActionWebPExport = ui.menuitemActionWebPExport;
    menuitemAbout = ui.menuitemAbout;
    menuitemQuit = ui.menuitemQuit;
    menuitemHelp = ui.menuitemHelp;
    menuitemAppHomePage = ui.menuitemAppHomePage;
    menuitemCompanyHomePage = ui.menuitemCompanyHomePage;
    menuitemPrivacyPolicy = ui.menuitemPrivacyPolicy;
    menuitemSubmitTicket = ui.menuitemSubmitTicket;

    auto makeGroup = [this](std::initializer_list<QAction*> actions) {
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction* action : actions) {
            group->addAction(action);
        }
        return group;
    };
    commandsRecord = makeGroup({menuitemActionRecordFullScreen, menuitemActionRecordRegion,
                                menuitemActionRecordRecord, menuitemActionRecordPause,
                                menuitemActionRecordStop, menuitemActionRecordFPS});
    commandsCut = makeGroup({menuitemActionCutPlay, menuitemActionCutPause, menuitemActionCutStop});
    commandsGIF = makeGroup({menuitemActionGIFExport, menuitemActionWebPExport});

    tabviewMain->setGate([this](int index) {
        return tabViewShouldSelectTabViewItem(tabviewMain, tabviewMain->widget(index));
    });
    connect(tabviewMain, &GatedTabWidget::tabSelected, this, [this](int index) {
        tabViewDidSelectTabViewItem(tabviewMain, tabviewMain->widget(index));
    });
}

void AppDelegate::connectActions() {
    auto onClick = [this](QPushButton* button, void (AppDelegate::*action)(QObject*)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, action] { (this->*action)(button); });
    };
    onClick(btnRecordFullScreen, &AppDelegate::OnRecordFullScreen);
    onClick(btnRecordRegion, &AppDelegate::OnRecordRegion);
    onClick(btnRecordRecord, &AppDelegate::OnRecordRecord);
    onClick(btnRecordPause, &AppDelegate::OnRecordPause);
    onClick(btnRecordStop, &AppDelegate::OnRecordStop);
    onClick(btnRecordFPS, &AppDelegate::OnRecordFPS);
    onClick(btnCutPlay, &AppDelegate::OnCutPlay);
    onClick(btnCutPause, &AppDelegate::OnCutPause);
    onClick(btnCutStop, &AppDelegate::OnCutStop);
    onClick(btnGIFExport, &AppDelegate::OnGIFExport);
    onClick(btnWebPExport, &AppDelegate::Generate_WebP);

    auto onTrigger = [this](QAction* item, void (AppDelegate::*command)(QObject*)) {
        connect(item, &QAction::triggered, this, [this, item, command] { (this->*command)(item); });
    };
    onTrigger(menuitemQuit, &AppDelegate::OnMenuQuit);
    onTrigger(menuitemAbout, &AppDelegate::OnMenuAbout);
    onTrigger(menuitemTabRecord, &AppDelegate::OnMenuTabRecord);
    onTrigger(menuitemTabCut, &AppDelegate::OnMenuTabCut);
    onTrigger(menuitemTabGIF, &AppDelegate::OnMenuTabGIF);
    onTrigger(menuitemActionRecordFullScreen, &AppDelegate::OnMenuActionRecordFullScreen);
    onTrigger(menuitemActionRecordRegion, &AppDelegate::OnMenuActionRecordRegion);
    onTrigger(menuitemActionRecordRecord, &AppDelegate::OnMenuActionRecordRecord);
    onTrigger(menuitemActionRecordPause, &AppDelegate::OnMenuActionRecordPause);
    onTrigger(menuitemActionRecordStop, &AppDelegate::OnMenuActionRecordStop);
    onTrigger(menuitemActionRecordFPS, &AppDelegate::OnMenuActionRecordFPS);
    onTrigger(menuitemActionCutPlay, &AppDelegate::OnMenuActionCutPlay);
    onTrigger(menuitemActionCutPause, &AppDelegate::OnMenuActionCutPause);
    onTrigger(menuitemActionCutStop, &AppDelegate::OnMenuActionCutStop);
    onTrigger(menuitemActionGIFExport, &AppDelegate::OnMenuActionGIFExport);
    onTrigger(menuitemActionWebPExport, &AppDelegate::Generate_WebP);
    onTrigger(menuitemHelp, &AppDelegate::OnMenuHelpAppHomePage);
    onTrigger(menuitemAppHomePage, &AppDelegate::OnMenuHelpAppHomePage);
    onTrigger(menuitemCompanyHomePage, &AppDelegate::OnMenuHelpCompanyHomePage);
    onTrigger(menuitemPrivacyPolicy, &AppDelegate::OnMenuHelpPrivacyPolicy);
    onTrigger(menuitemSubmitTicket, &AppDelegate::OnMenuHelpSubmitTicket);
    onTrigger(window->ui().menuitemKeyboardShortcuts, &AppDelegate::OnMenuKeyboardShortcuts);
}

std::uint64_t AppDelegate::m_RecordStatus() const {
    return recordingModel_->m_RecordStatus();
}

void AppDelegate::showErrorAlert(const QString& informativeText) {
    //: The title of every error alert.
    dialogs().alert(window, qtTrId("IDD_ERROR"), informativeText, s_IDD_CLOSE);
}

bool AppDelegate::b_Export_In_Progress() const {
    return exportSettings_->b_Export_In_Progress();
}

std::uint64_t AppDelegate::i_Orig_Duration_in_Seconds() const {
    return exportSettings_->i_Orig_Duration_in_Seconds();
}

exporting::ExportTexts AppDelegate::exportTexts() const {
    return {.s_IDD_LOW_FRAME_NUMBER = s_IDD_LOW_FRAME_NUMBER,
            .s_IDD_INVALID_DIMENSION = s_IDD_INVALID_DIMENSION,
            .s_IDD_INVALID_LOOP_COUNT = s_IDD_INVALID_LOOP_COUNT,
            .s_IDD_GIF_SAVED_OK = s_IDD_GIF_SAVED_OK,
            .s_IDD_TOOL_MISSING = s_IDD_TOOL_MISSING,
            .s_IDD_TOOL_FAILED = s_IDD_TOOL_FAILED,
            .s_IDD_NO_OUTPUT = s_IDD_NO_OUTPUT,
            .s_IDD_MOVE_FAILED = s_IDD_MOVE_FAILED,
            .s_IDD_FOLDER_NOT_USABLE = s_IDD_FOLDER_NOT_USABLE,
            .s_IDD_PROGRESS_GIF_FRAMES = s_IDD_PROGRESS_GIF_FRAMES,
            .s_IDD_GIF_FRAME_UNREADABLE = s_IDD_GIF_FRAME_UNREADABLE,
            .s_IDD_GIF_WRITE_FAILED = s_IDD_GIF_WRITE_FAILED};
}
