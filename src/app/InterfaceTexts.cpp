#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <algorithm>

#include "app/AppDelegate.h"
#include "app/InterfaceTexts.h"
#include "app/Mnemonics.h"
#include "app/Translations.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/TextKeyProperty.h"
#include "trim/ui/CutEditBar.h"
#include "ui_MainWindow.h"

namespace {

struct TextKey {
    const char* key;
    QString AppDelegate::*field;
};

// Looked up once, in this order, at start-up.
const TextKey kTextKeys[] = {
    {QT_TRID_NOOP("IDD_OK"), &AppDelegate::s_IDD_OK},
    {QT_TRID_NOOP("IDD_CANCEL"), &AppDelegate::s_IDD_CANCEL},
    {QT_TRID_NOOP("IDD_CLOSE"), &AppDelegate::s_IDD_CLOSE},
    {QT_TRID_NOOP("IDD_ABOUT"), &AppDelegate::s_IDD_ABOUT},
    {QT_TRID_NOOP("IDD_HELP"), &AppDelegate::s_IDD_HELP},
    {QT_TRID_NOOP("IDD_QUIT"), &AppDelegate::s_IDD_QUIT},
    {QT_TRID_NOOP("IDD_APP_HOME_PAGE"), &AppDelegate::s_IDD_APP_HOME_PAGE},
    {QT_TRID_NOOP("IDD_COMPANY_PAGE"), &AppDelegate::s_IDD_COMPANY_PAGE},
    {QT_TRID_NOOP("IDD_PRIVACY_POLICY"), &AppDelegate::s_IDD_PRIVACY_POLICY},
    {QT_TRID_NOOP("IDD_SUBMIT_TICKET"), &AppDelegate::s_IDD_SUBMIT_TICKET},
    {QT_TRID_NOOP("IDD_RECORD"), &AppDelegate::s_IDD_RECORD},
    {QT_TRID_NOOP("IDD_PAUSE"), &AppDelegate::s_IDD_PAUSE},
    {QT_TRID_NOOP("IDD_STOP"), &AppDelegate::s_IDD_STOP},
    {QT_TRID_NOOP("IDD_CUT"), &AppDelegate::s_IDD_CUT},
    {QT_TRID_NOOP("IDD_SAVE"), &AppDelegate::s_IDD_SAVE},
    {QT_TRID_NOOP("IDD_FULL_SCREEN"), &AppDelegate::s_IDD_FULL_SCREEN},
    {QT_TRID_NOOP("IDD_REGION"), &AppDelegate::s_IDD_REGION},
    {QT_TRID_NOOP("IDD_FPS"), &AppDelegate::s_IDD_FPS},
    {QT_TRID_NOOP("IDD_INSTRUCTIONS"), &AppDelegate::s_IDD_INSTRUCTIONS},
    {QT_TRID_NOOP("IDD_RESOLUTION_EQUAL"), &AppDelegate::s_IDD_RESOLUTION_EQUAL},
    {QT_TRID_NOOP("IDD_RESOLUTION_CUSTOM"), &AppDelegate::s_IDD_RESOLUTION_CUSTOM},
    {QT_TRID_NOOP("IDD_WIDTH"), &AppDelegate::s_IDD_WIDTH},
    {QT_TRID_NOOP("IDD_HEIGHT"), &AppDelegate::s_IDD_HEIGHT},
    {QT_TRID_NOOP("IDD_KEEP_ASPECT_RATIO"), &AppDelegate::s_IDD_KEEP_ASPECT_RATIO},
    {QT_TRID_NOOP("IDD_FPS_EQUAL"), &AppDelegate::s_IDD_FPS_EQUAL},
    {QT_TRID_NOOP("IDD_FORCE_FPS"), &AppDelegate::s_IDD_FORCE_FPS},
    {QT_TRID_NOOP("IDD_NOTE"), &AppDelegate::s_IDD_NOTE},
    {QT_TRID_NOOP("IDD_GENERATE_GIF"), &AppDelegate::s_IDD_GENERATE_GIF},
    {QT_TRID_NOOP("IDD_LOW_FRAME_NUMBER"), &AppDelegate::s_IDD_LOW_FRAME_NUMBER},
    {QT_TRID_NOOP("IDD_INVALID_DIMENSION"), &AppDelegate::s_IDD_INVALID_DIMENSION},
    {QT_TRID_NOOP("IDD_GIF_SAVED_OK"), &AppDelegate::s_IDD_GIF_SAVED_OK},
    {QT_TRID_NOOP("IDD_PLAY"), &AppDelegate::s_IDD_PLAY},
    {QT_TRID_NOOP("IDD_TOOL_MISSING"), &AppDelegate::s_IDD_TOOL_MISSING},
    {QT_TRID_NOOP("IDD_TOOL_FAILED"), &AppDelegate::s_IDD_TOOL_FAILED},
    {QT_TRID_NOOP("IDD_NO_OUTPUT"), &AppDelegate::s_IDD_NO_OUTPUT},
    {QT_TRID_NOOP("IDD_MOVE_FAILED"), &AppDelegate::s_IDD_MOVE_FAILED},
    {QT_TRID_NOOP("IDD_FRAMES_NOT_WRITTEN"), &AppDelegate::s_IDD_FRAMES_NOT_WRITTEN},
    {QT_TRID_NOOP("IDD_FOLDER_NOT_USABLE"), &AppDelegate::s_IDD_FOLDER_NOT_USABLE},
    {QT_TRID_NOOP("IDD_INVALID_LOOP_COUNT"), &AppDelegate::s_IDD_INVALID_LOOP_COUNT},
    {QT_TRID_NOOP("IDD_GIF_ENCODER"), &AppDelegate::s_IDD_GIF_ENCODER},
    {QT_TRID_NOOP("IDD_GIF_ENCODER_FFMPEG"), &AppDelegate::s_IDD_GIF_ENCODER_FFMPEG},
    {QT_TRID_NOOP("IDD_GIF_ENCODER_BUILT_IN"), &AppDelegate::s_IDD_GIF_ENCODER_BUILT_IN},
    {QT_TRID_NOOP("IDD_GIF_ENCODER_BUILT_IN_TIP"), &AppDelegate::s_IDD_GIF_ENCODER_BUILT_IN_TIP},
    {QT_TRID_NOOP("IDD_GIF_DITHER"), &AppDelegate::s_IDD_GIF_DITHER},
    {QT_TRID_NOOP("IDD_GIF_DITHER_TIP"), &AppDelegate::s_IDD_GIF_DITHER_TIP},
    {QT_TRID_NOOP("IDD_GIF_FRAME_UNREADABLE"), &AppDelegate::s_IDD_GIF_FRAME_UNREADABLE},
    {QT_TRID_NOOP("IDD_GIF_WRITE_FAILED"), &AppDelegate::s_IDD_GIF_WRITE_FAILED},
    {QT_TRID_NOOP("IDD_PROGRESS_GIF_FRAMES"), &AppDelegate::s_IDD_PROGRESS_GIF_FRAMES},
};

// A text that names the app: the language decides where the name goes.
QString withAppName(const char* key, const QString& appName) {
    return filledInText(qtTrId(key), {appName});
}

// An icon-only button is read out by its tooltip.
void setToolTipAndName(QWidget* control, const QString& text) {
    control->setToolTip(text);
    control->setAccessibleName(text);
}

void setTitle(QAbstractButton* button, const QString& text) {
    button->setText(text);
    button->setAccessibleName(text);
}

void setLabel(QLabel* label, const QString& text) {
    label->setText(text);
    // The field the label names is read out with the label's words.
    if (QWidget* field = label->buddy()) {
        QString name = text;
        if (name.endsWith(QLatin1Char(':'))) {
            name.chop(1);
        }
        field->setAccessibleName(name);
    }
}

using MenuTexts = QHash<const QAction*, QString>;

// The menus in the bar, then each menu's items.
QList<QList<QAction*>> menusOf(QMenuBar* bar) {
    QList<QList<QAction*>> menus{bar->actions()};
    for (QAction* entry : bar->actions()) {
        if (QMenu* menu = entry->menu()) {
            menus << menu->actions();
        }
    }
    return menus;
}

MenuTexts menuTexts(QMenuBar* bar) {
    MenuTexts texts;
    for (const QList<QAction*>& menu : menusOf(bar)) {
        for (const QAction* action : menu) {
            texts.insert(action, action->text());
        }
    }
    return texts;
}

// The texts that changed from `shown` to `english`: those the interface texts place.
MenuTexts placedInEnglish(const MenuTexts& shown, const MenuTexts& english) {
    MenuTexts placed;
    for (auto it = english.begin(); it != english.end(); ++it) {
        if (shown.value(it.key()) != it.value()) {
            placed.insert(it.key(), it.value());
        }
    }
    return placed;
}

// True when a menu text has no letter of the keyboard to take (Chinese, Japanese).
bool menusNeedLatinLetters(QMenuBar* bar) {
    const MenuTexts texts = menuTexts(bar);
    return std::any_of(texts.begin(), texts.end(), takesLetterAfter);
}

// Each menu's items, and the menus in the bar, get letters of their own in the language shown;
// `english` gives the letters texts without one of their own take after them.
void giveMnemonics(const QList<QAction*>& actions, const MenuTexts& english) {
    QList<QAction*> named;
    QStringList texts;
    QStringList inEnglish;
    for (QAction* action : actions) {
        if (!action->isSeparator() && !action->text().isEmpty()) {
            named << action;
            texts << action->text();
            inEnglish << english.value(
                action,
                englishInterfaceText(action->property(kTextKeyProperty).toByteArray().constData()));
        }
    }
    const QStringList marked = withMnemonics(texts, inEnglish);
    for (qsizetype i = 0; i < named.size(); ++i) {
        named[i]->setText(marked[i]);
    }
}

}  // namespace

QStringList interfaceTextKeys() {
    QStringList keys;
    for (const TextKey& entry : kTextKeys) {
        keys << QLatin1String(entry.key);
    }
    return keys;
}

void AppDelegate::lookUpInterfaceTexts() {
    for (const TextKey& entry : kTextKeys) {
        this->*(entry.field) = qtTrId(entry.key);
    }
}

void AppDelegate::placeInterfaceTexts() {
    placeTextsWithoutMnemonics();
    QMenuBar* bar = window->menuBar();
    MenuTexts english;
    // Chinese and Japanese menus take the letters of the English ones, as those desktops do:
    // the English texts are placed once to learn them.
    QTranslator inEnglish;
    const MenuTexts shown = menuTexts(bar);
    if (menusNeedLatinLetters(bar) && loadEnglishInterfaceTexts(inEnglish)) {
        QCoreApplication::installTranslator(&inEnglish);
        lookUpInterfaceTexts();
        placeTextsWithoutMnemonics();
        english = placedInEnglish(shown, menuTexts(bar));
        QCoreApplication::removeTranslator(&inEnglish);
        lookUpInterfaceTexts();
        placeTextsWithoutMnemonics();
    }
    for (const QList<QAction*>& menu : menusOf(bar)) {
        giveMnemonics(menu, english);
    }
}

void AppDelegate::placeTextsWithoutMnemonics() {
    //: The application menu's About item; %1 is the app's name.
    menuitemAbout->setText(withAppName("IDD_ABOUT_APP", s_App_Name));
    //: The Help menu's first item; %1 is the app's name.
    menuitemHelp->setText(withAppName("IDD_HELP_APP", s_App_Name));
    //: The application menu's Quit item; %1 is the app's name.
    menuitemQuit->setText(withAppName("IDD_QUIT_APP", s_App_Name));
    //: The Help menu item (and the window title) of the list of keyboard shortcuts.
    window->ui().menuitemKeyboardShortcuts->setText(qtTrId("IDD_KEYBOARD_SHORTCUTS"));
    menuitemAppHomePage->setText(s_IDD_APP_HOME_PAGE);
    menuitemCompanyHomePage->setText(s_IDD_COMPANY_PAGE);
    menuitemPrivacyPolicy->setText(s_IDD_PRIVACY_POLICY);
    menuitemSubmitTicket->setText(s_IDD_SUBMIT_TICKET);
    menuitemTabRecord->setText(s_IDD_RECORD);
    menuitemActionRecordRecord->setText(s_IDD_RECORD);
    submenuitemRecord->setText(s_IDD_RECORD);
    menuitemActionRecordPause->setText(s_IDD_PAUSE);
    menuitemActionCutPause->setText(s_IDD_PAUSE);
    menuitemActionRecordStop->setText(s_IDD_STOP);
    menuitemActionCutStop->setText(s_IDD_STOP);
    menuitemTabCut->setText(s_IDD_CUT);
    submenuitemCut->setText(s_IDD_CUT);
    menuitemTabGIF->setText(s_IDD_SAVE);
    submenuitemGIF->setText(s_IDD_SAVE);
    menuitemActionRecordFullScreen->setText(s_IDD_FULL_SCREEN);
    menuitemActionRecordRegion->setText(s_IDD_REGION);
    menuitemActionRecordFPS->setText(s_IDD_FPS);
    menuitemActionCutPlay->setText(s_IDD_PLAY);
    // The Help menu's own title carries the same word as its first item.
    window->ui().menuHelp->setTitle(s_IDD_HELP);

    tabviewMain->setTabText(0, s_IDD_RECORD);
    tabviewMain->setTabText(1, s_IDD_CUT);
    tabviewMain->setTabText(2, s_IDD_SAVE);

    setToolTipAndName(btnRecordRecord, s_IDD_RECORD);
    setToolTipAndName(btnRecordPause, s_IDD_PAUSE);
    setToolTipAndName(btnCutPause, s_IDD_PAUSE);
    setToolTipAndName(btnRecordStop, s_IDD_STOP);
    setToolTipAndName(btnCutStop, s_IDD_STOP);
    setToolTipAndName(btnRecordFullScreen, s_IDD_FULL_SCREEN);
    setToolTipAndName(btnRecordRegion, s_IDD_REGION);
    setToolTipAndName(btnRecordFPS, s_IDD_FPS);
    setToolTipAndName(btnCutPlay, s_IDD_PLAY);
    btnGIFExport->setToolTip(s_IDD_GENERATE_GIF);

    setLabel(labelFPS, s_IDD_FPS);
    setLabel(labelInstructions, s_IDD_INSTRUCTIONS);
    setLabel(labelWidth, s_IDD_WIDTH);
    setLabel(labelHeight, s_IDD_HEIGHT);
    setLabel(labelNote, s_IDD_NOTE);
    setTitle(radioGIFOriginalDimension, s_IDD_RESOLUTION_EQUAL);
    setTitle(radioGIFCustomDimension, s_IDD_RESOLUTION_CUSTOM);
    setTitle(checkGIFKeepAspectRatio, s_IDD_KEEP_ASPECT_RATIO);
    setTitle(radioGIFOriginalFPS, s_IDD_FPS_EQUAL);
    setTitle(radioGIFCustomFPS, s_IDD_FORCE_FPS);
    setTitle(btnGIFExport, s_IDD_GENERATE_GIF);
    menuitemActionGIFExport->setText(s_IDD_GENERATE_GIF);
    //: The Save tab's group for the animated WebP export.
    window->ui().groupWebP->setTitle(qtTrId("IDD_WEBP_GROUP"));
    //: The WebP loop count's label.
    setLabel(window->ui().labelWebPLoops, qtTrId("IDD_WEBP_LOOPS"));
    //: The button (and the Save menu item) that exports the selection as an animated WebP image.
    setTitle(btnWebPExport, qtTrId("IDD_WEBP_EXPORT"));
    menuitemActionWebPExport->setText(qtTrId("IDD_WEBP_EXPORT"));

    setLabel(labelGIFEncoder, s_IDD_GIF_ENCODER);
    comboGIFEncoder->setItemText(0, s_IDD_GIF_ENCODER_FFMPEG);
    comboGIFEncoder->setItemText(1, s_IDD_GIF_ENCODER_BUILT_IN);
    comboGIFEncoder->setItemData(1, s_IDD_GIF_ENCODER_BUILT_IN_TIP, Qt::ToolTipRole);
    comboGIFEncoder->setToolTip(
        comboGIFEncoder->itemData(comboGIFEncoder->currentIndex(), Qt::ToolTipRole).toString());
    setTitle(checkGIFDither, s_IDD_GIF_DITHER);
    checkGIFDither->setToolTip(s_IDD_GIF_DITHER_TIP);
    cutEditBar_->placeTexts();
}

void AppDelegate::setUpIcons() {
    struct {
        QPushButton* button;
        const char* themeName;
        const char* fallback;
    } const icons[] = {
        {btnRecordFullScreen, "view-fullscreen", ":/icons/fullscreen.svg"},
        {btnRecordRegion, "select-rectangular", ":/icons/region.svg"},
        {btnRecordRecord, "media-record", ":/icons/record.svg"},
        {btnRecordPause, "media-playback-pause", ":/icons/pause.svg"},
        {btnRecordStop, "media-playback-stop", ":/icons/stop.svg"},
        {btnRecordFPS, "preferences-system-time", ":/icons/fps.svg"},
        {btnCutPlay, "media-playback-start", ":/icons/play.svg"},
        {btnCutPause, "media-playback-pause", ":/icons/pause.svg"},
        {btnCutStop, "media-playback-stop", ":/icons/stop.svg"},
    };
    for (const auto& entry : icons) {
        QIcon icon =
            QIcon::fromTheme(QLatin1String(entry.themeName), QIcon(QLatin1String(entry.fallback)));
        entry.button->setIcon(icon);
    }
    window->setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.vantelo.Vantelo"),
                                           QIcon(QStringLiteral(":/icons/vantelo.svg"))));
}
