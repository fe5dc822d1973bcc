// Every shipped language, loaded as the app loads it: each text key the sources look up has its
// own translation, no English is left in the windows, dialogs and alerts, and the menus have
// mnemonics of their own.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <map>

#include "app/AppHarness.h"
#include "app/Mnemonics.h"
#include "app/QtTextGaps.h"
#include "app/Translations.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Window_Progress.h"
#include "platform/qt/ScreenReasonText.h"
#include "region/ui/Window_Region_How_It_Works.h"
#include "trim/TrimReadout.h"

using testsupport::AppHarness;

namespace {

// Every "IDD_…" literal in the sources: the keys looked up through the key tables and with
// qtTrId directly alike.
QStringList keysInTheSources() {
    QSet<QString> keys;
    const QRegularExpression literal(QStringLiteral("\"(IDD_[A-Z0-9_]+)\""));
    QDirIterator files(QStringLiteral(VANTELO_TEST_SOURCE_DIR "/src"), {"*.cpp", "*.h"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : literal.globalMatch(text)) {
            keys.insert(match.captured(1));
        }
    }
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    return sorted;
}

// One language installed as the app installs it, removed again at the end of the scope.
class InstalledLanguage {
  public:
    explicit InstalledLanguage(const QString& locale) {
        QLocale::setDefault(QLocale(locale));
        ownLoaded = installInterfaceTranslation(*QCoreApplication::instance(), own);
        QCoreApplication::installTranslator(&gaps);
        qtLoaded = installQtTranslation(*QCoreApplication::instance(), qt);
    }
    ~InstalledLanguage() {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&gaps);
        QCoreApplication::removeTranslator(&own);
        QLocale::setDefault(QLocale::c());
    }
    QTranslator own;
    QtTextGaps gaps{own};
    QTranslator qt;
    bool ownLoaded = false;
    bool qtLoaded = false;
};

using Texts = std::map<std::string, QString>;

void add(Texts& texts, const std::string& place, const QString& text) {
    if (!text.isEmpty()) {
        texts[place] = text;
    }
}

void collectWidgetTexts(const std::string& prefix, QWidget* root, Texts& texts) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        const std::string place = prefix + "/" + std::to_string(i) + ":" +
                                  w->metaObject()->className() + ":" +
                                  w->objectName().toStdString();
        add(texts, place + ".toolTip", w->toolTip());
        add(texts, place + ".accessibleName", w->accessibleName());
        add(texts, place + ".accessibleDescription", w->accessibleDescription());
        if (w->isWindow()) {
            add(texts, place + ".windowTitle", w->windowTitle());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(texts, place + ".text", button->text());
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(texts, place + ".text", label->text());
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(texts, place + ".title", group->title());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int t = 0; t < tabs->count(); ++t) {
                add(texts, place + ".tab" + std::to_string(t), tabs->tabText(t));
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int c = 0; c < combo->count(); ++c) {
                add(texts, place + ".item" + std::to_string(c), combo->itemText(c));
                add(texts, place + ".itemTip" + std::to_string(c),
                    combo->itemData(c, Qt::ToolTipRole).toString());
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(texts, place + ".title", menu->title());
        }
        const QList<QAction*> actions = w->actions();
        for (qsizetype a = 0; a < actions.size(); ++a) {
            const std::string at = place + ".action" + std::to_string(a);
            add(texts, at + ".text", actions[a]->text());
            add(texts, at + ".shortcut", actions[a]->shortcut().toString(QKeySequence::NativeText));
        }
    }
}

// Why the screen cannot be recorded, as the Record tab's preview and alerts say it.
const platform::ScreenReason kScreenReasons[] = {
    {"IDD_SCREEN_X11_NOT_IN_WAYLAND"},
    {"IDD_SCREEN_X11_NOT_CONNECTED", {":1"}},
    {"IDD_SCREEN_X11_DEPTH"},
    {"IDD_SCREEN_X11_XWAYLAND"},
    {"IDD_SCREEN_X11_LOST"},
    {"IDD_SCREEN_SOURCE_OFF"},
    {"IDD_SCREEN_SOURCE_UNKNOWN", {"vnc"}},
    {"IDD_SCREEN_NO_DESKTOP"},
    {"IDD_SCREEN_NO_PORTAL"},
    {"IDD_SCREEN_PORTAL_WAITING"},
    {"IDD_SCREEN_PORTAL_DECLINED"},
    {"IDD_SCREEN_PORTAL_SESSION_FAILED"},
    {"IDD_SCREEN_PORTAL_CHOOSE_FAILED"},
    {"IDD_SCREEN_PORTAL_START_FAILED"},
    {"IDD_SCREEN_PORTAL_STREAM_FAILED", {}, "Failed"},
    {"IDD_SCREEN_PORTAL_ENDED"},
    {"IDD_SCREEN_PIPEWIRE_FAILED"},
};

// What the user can read: the main window and its menus, the how-to and progress dialogs, the
// alerts of the About and Keyboard Shortcuts items and of an export refused, why the screen
// cannot be recorded, and Qt's lines in --help.
Texts shownTexts() {
    AppHarness harness;
    AppDelegate& app = harness.app();
    Texts texts;
    collectWidgetTexts("main", app.window, texts);
    Window_Progress progress(app.window);
    collectWidgetTexts("progress", &progress, texts);
    Window_Region_How_It_Works howTo(app.captureChoice(), app.settings(), app.window);
    collectWidgetTexts("howTo", &howTo, texts);

    app.OnMenuAbout(nullptr);
    app.OnMenuKeyboardShortcuts(nullptr);
    app.OnGIFExport(nullptr);
    const auto& alerts = harness.dialogs.alerts;
    EXPECT_EQ(alerts.size(), 3u);
    for (std::size_t i = 0; i < alerts.size(); ++i) {
        const std::string place = "alert" + std::to_string(i);
        add(texts, place + ".message", alerts[i].message);
        add(texts, place + ".informativeText", alerts[i].informativeText);
        add(texts, place + ".button", alerts[i].button);
    }
    for (std::size_t i = 0; i < std::size(kScreenReasons); ++i) {
        add(texts, "screenReason" + std::to_string(i), screenReasonText(kScreenReasons[i]));
    }
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QStringList help = options.helpText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < help.size(); ++i) {
        add(texts, "help" + std::to_string(i), help[i]);
    }
    return texts;
}

// The menus of the bar, and the items of each menu, have mnemonics of their own.
void expectUniqueMnemonics(QMenuBar* bar) {
    std::vector<std::pair<std::string, QList<QAction*>>> menus = {{"the menu bar", bar->actions()}};
    for (QAction* entry : bar->actions()) {
        menus.emplace_back(withoutMnemonic(entry->text()).toStdString(), entry->menu()->actions());
    }
    for (const auto& [menu, actions] : menus) {
        QSet<QChar> letters;
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            const QChar letter = mnemonicOf(action->text());
            EXPECT_FALSE(letter.isNull()) << menu << ": " << action->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << menu << ": " << action->text().toStdString();
            letters.insert(letter);
        }
    }
}

// The mnemonic letters of the menu bar, then of each menu's items.
std::vector<QChar> menuLetters(QMenuBar* bar) {
    std::vector<QChar> letters;
    QList<QAction*> actions = bar->actions();
    for (QAction* entry : bar->actions()) {
        actions << entry->menu()->actions();
    }
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            letters.push_back(mnemonicOf(action->text()));
        }
    }
    return letters;
}

// Names, figures and key names read the same in every language.
bool hasWordsToTranslate(QString text) {
    for (const char* name :
         {"Vantelo", "WebP", "WebM", "APNG", "GIF", "ffmpeg", "https://", "vantelo.github.io",
          "GPL-3.0-or-later", "GNU", "Ctrl", "Shift", "Alt", "Return", "Esc", "Del"}) {
        text.remove(QLatin1String(name));
    }
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QRegularExpression(QStringLiteral("[A-Za-z0-9.+-]*\\.(svg|png)")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
}

struct Language {
    const char* locale;
    // Words the language shares with English.
    std::vector<const char*> sameAsEnglish;
    // How Qt names the Ctrl key in it.
    const char* ctrl;
};

const Language kLanguages[] = {
    {"de_DE",
     {"OK", "Pause", "Version %1", "Encoder:", "Encoder", "Format:", "Format", "Codec:", "Codec"},
     "Strg"},
    {"fr_FR", {"OK", "Pause", "Version %1"}, "Ctrl"},
    {"es_ES", {"Error"}, "Control"},
    {"it_IT", {"OK", "Codec:", "Codec"}, "Ctrl"},
    {"pt_BR", {"OK", "Codec:", "Codec"}, "Ctrl"},
    {"pl_PL", {"OK", "Dithering", "Format:", "Format"}, "Ctrl"},
    {"ru_RU", {}, "Ctrl"},
    {"zh_CN", {}, "Ctrl"},
    {"ja_JP", {"OK"}, "Ctrl"},
};

TEST(Languages, EachTranslatesEveryKeyAndShowsNoEnglish) {
    const QStringList keys = keysInTheSources();
    ASSERT_GE(keys.size(), 100);
    Texts english;
    std::vector<QChar> englishLetters;
    {
        InstalledLanguage language(QStringLiteral("en_US"));
        ASSERT_TRUE(language.ownLoaded);
        english = shownTexts();
        AppHarness harness;
        englishLetters = menuLetters(harness.app().window->menuBar());
    }
    ASSERT_GE(english.size(), 80u);
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.locale);
        InstalledLanguage language(QString::fromLatin1(l.locale));
        ASSERT_TRUE(language.ownLoaded);
        ASSERT_TRUE(language.own.language().startsWith(QLatin1String(l.locale).left(2)))
            << language.own.language().toStdString() << " was loaded";
        for (const QString& key : keys) {
            const QByteArray id = key.toUtf8();
            const QString text = language.own.translate(nullptr, id.constData());
            EXPECT_FALSE(text.isEmpty() || text == key) << "no translation for " << id.constData();
        }

        EXPECT_TRUE(language.qtLoaded) << "Qt's own dialogs in the language";
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText),
                  QString::fromLatin1(l.ctrl) + QStringLiteral("+S"));

        {
            AppHarness harness;
            expectUniqueMnemonics(harness.app().window->menuBar());
            // Chinese and Japanese menus show the English letters after their texts.
            if (QLatin1String(l.locale).startsWith(QLatin1String("zh")) ||
                QLatin1String(l.locale).startsWith(QLatin1String("ja"))) {
                EXPECT_EQ(menuLetters(harness.app().window->menuBar()), englishLetters);
            }
        }

        const Texts shown = shownTexts();
        EXPECT_EQ(shown.size(), english.size());
        for (const auto& [place, text] : shown) {
            // Menu items may take other mnemonics in another language.
            const QString plain = withoutMnemonic(text);
            const auto inEnglish = english.find(place);
            if (inEnglish == english.end() || withoutMnemonic(inEnglish->second) != plain) {
                continue;
            }
            const bool shared = std::any_of(l.sameAsEnglish.begin(), l.sameAsEnglish.end(),
                                            [&](const char* word) { return plain == word; });
            EXPECT_TRUE(shared || !hasWordsToTranslate(plain))
                << place << " is in English: " << text.toStdString();
        }
    }
}

TEST(Languages, FiguresAndDatesAreWrittenAsTheLanguageWritesThem) {
    struct Case {
        const char* locale;
        const char* length;  // of 48 frames at 10 fps
        const char* lastTime;
        const char* date;
    } cases[] = {
        {"en_US", "4.80", "00:04.70", "Monday, January 4, 2027"},
        {"de_DE", "4,80", "00:04,70", "Montag, 4. Januar 2027"},
        {"fr_FR", "4,80", "00:04,70", "lundi 4 janvier 2027"},
        {"ru_RU", "4,80", "00:04,70", "понедельник, 4 января 2027 г."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The desktop's formats are C's; the language alone decides.
        InstalledLanguage language(QString::fromLatin1(c.locale));
        ASSERT_TRUE(language.ownLoaded);
        trim::TrimReadout::State selection;
        selection.selection = {0, 48};
        selection.frameCount = 48;
        selection.fps = 10;
        const QString readout = trim::TrimReadout{}.text(selection);
        EXPECT_TRUE(readout.contains(QString::fromUtf8(c.length))) << readout.toStdString();
        EXPECT_TRUE(readout.contains(QString::fromUtf8(c.lastTime))) << readout.toStdString();
        EXPECT_EQ(QLocale().toString(QDate(2027, 1, 4), QLocale::LongFormat),
                  QString::fromUtf8(c.date));
    }
}

}  // namespace
