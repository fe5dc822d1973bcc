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

#include "app/GatedTabWidget.h"
#include "app/MainWindow.h"
#include "app/Window_Progress.h"
#include "platform/Dialogs.h"
#include "platform/RepeatingTimer.h"
#include "recording/CompressedFrameList.h"
#include "ui_MainWindow.h"

namespace {
AppDelegate* g_instance = nullptr;
}

// Resources linked from a static library must be registered by hand.
static void registerIconResources() {
    Q_INIT_RESOURCE(icons);
}

void exitProcessNow(int status) {
    std::fflush(nullptr);
    ::_exit(status);
}

AppDelegate::AppDelegate(AppEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
    g_instance = this;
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
    connect(timerVideoRefresh, &platform::RepeatingTimer::fired, this,
            &AppDelegate::TimerRefreshVideoRoutine);
    connect(timerdebug1Second, &platform::RepeatingTimer::fired, this,
            &AppDelegate::TimerDebug1SecondRoutine);

    window = new MainWindow();
    window->setCloseHandler([this] { windowWillClose(); });
    connectControls();
    connectActions();
    setUpPlayback();
}

AppDelegate::~AppDelegate() {
    windowProgress.reset();
    delete window;
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AppDelegate* AppDelegate::instance() {
    return g_instance;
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
    commandsGIF = makeGroup({menuitemActionGIFExport});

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
    onTrigger(menuitemHelp, &AppDelegate::OnMenuHelpAppHomePage);
    onTrigger(menuitemAppHomePage, &AppDelegate::OnMenuHelpAppHomePage);
    onTrigger(menuitemCompanyHomePage, &AppDelegate::OnMenuHelpCompanyHomePage);
    onTrigger(menuitemPrivacyPolicy, &AppDelegate::OnMenuHelpPrivacyPolicy);
    onTrigger(menuitemSubmitTicket, &AppDelegate::OnMenuHelpSubmitTicket);
    connectGIFSettings();
}

void AppDelegate::showErrorAlert(const QString& informativeText) {
    dialogs().alert(window, QStringLiteral("Error"), informativeText, QStringLiteral("Close"));
}
