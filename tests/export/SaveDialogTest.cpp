// The save dialog of both exports: the format's filter, the extension of a typed name, and the
// image of a cancelled save dialog kept for the next export of the same selection and settings.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTranslator>

#include "export/ExportHarness.h"
#include "export/SaveNaming.h"
#include "platform/qt/FilledInText.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

TEST(SaveNaming, ANameWithoutAnExtensionGetsTheFormats) {
    struct Case {
        const char* chosen;
        const char* saved;
    } const cases[] = {
        {"/home/u/clip", "/home/u/clip.gif"},
        {"/home/u/clip.gif", "/home/u/clip.gif"},
        {"/home/u/clip.GIF", "/home/u/clip.GIF"},
        {"/home/u/clip.png", "/home/u/clip.png"},  // another type, as the user chose
        {"/home/u/clip.", "/home/u/clip.gif"},
        {"/home/u/Take 1.5", "/home/u/Take 1.5.gif"},
        {"/home/u/v2. final", "/home/u/v2. final.gif"},
        {"/home/u/a.b.c.d.long", "/home/u/a.b.c.d.long"},
        {"/home/u/notes.toolong", "/home/u/notes.toolong.gif"},
        {"/home/my.folder/clip", "/home/my.folder/clip.gif"},
        {"/home/u/.gif", "/home/u/.gif.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(exporting::withFormatExtension(QString::fromUtf8(c.chosen), "gif").toStdString(),
                  c.saved);
    }
}

class SaveDialog : public ::testing::Test {
  public:
    void SetUp() override {
        h.writeFrames(0, 4);
        h.select(0, 4);
    }
    AppDelegate& app() { return h.app(); }
    ScriptedDialogs& dialogs() { return h.harness.dialogs; }
    std::string chosen(const std::string& name) { return (h.harness.root / name).string(); }
    void answer(const std::string& path) {
        dialogs().savePanelAnswers.push_back(QString::fromStdString(path));
    }
    // One GIF export through the three scripted runs, when it comes to encoding.
    void exportGifEncoding() {
        for (int run = 0; run < 3; ++run) {
            h.tools.push(writesOutput());
        }
        h.exportGif();
    }
    void exportWebpEncoding() {
        h.tools.push(writesWebp());
        h.exportWebp();
    }
    // Any runs scripted but not used are dropped.
    std::size_t encoderCalls() { return h.tools.calls().size(); }

    ExportHarness h;
};

TEST_F(SaveDialog, FiltersByTheFormatAndAddsItsExtension) {
    struct Case {
        const char* name;
        bool webp;
        QString filter;
        const char* extension;
    } const cases[] = {
        {"GIF", false, qtTrId("IDD_GIF_IMAGES") + " (*.gif)", "gif"},
        {"WebP", true, qtTrId("IDD_WEBP_IMAGES") + " (*.webp)", "webp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().savePanels.clear();
        dialogs().alerts.clear();
        answer(chosen(std::string("typed ") + c.name));
        c.webp ? exportWebpEncoding() : exportGifEncoding();
        ASSERT_EQ(dialogs().savePanels.size(), 1u);
        EXPECT_EQ(dialogs().savePanels[0].nameFilter, c.filter);
        EXPECT_EQ(dialogs().savePanels[0].extension, c.extension);
        const std::string saved = chosen(std::string("typed ") + c.name + "." + c.extension);
        EXPECT_TRUE(fs::exists(saved));
        EXPECT_FALSE(fs::exists(chosen(std::string("typed ") + c.name)));
        ASSERT_EQ(dialogs().alerts.size(), 1u);
        EXPECT_EQ(dialogs().alerts[0].message, "IDD_SUCCESS");
        EXPECT_TRUE(dialogs().alerts[0].informativeText.contains(QString::fromStdString(saved)));
    }
    // The English names, as the dialog shows them.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
    EXPECT_EQ(english.translate(nullptr, "IDD_GIF_IMAGES"), "GIF images");
    EXPECT_EQ(english.translate(nullptr, "IDD_WEBP_IMAGES"), "WebP images");
}

TEST_F(SaveDialog, TheExtensionAddedNeverReplacesAFileUnasked) {
    writeFile(chosen("clip.gif"), "the user's own");
    // Asked: no, then the dialog again, cancelled.
    answer(chosen("clip"));
    dialogs().askAnswers = {false};
    exportGifEncoding();
    ASSERT_EQ(dialogs().savePanels.size(), 2u);
    ASSERT_EQ(dialogs().alerts.size(), 1u);
    EXPECT_EQ(dialogs().alerts[0].button, qtTrId("IDD_REPLACE") + "|" + qtTrId("IDD_CANCEL"));
    EXPECT_EQ(dialogs().alerts[0].informativeText,
              filledInText(qtTrId("IDD_REPLACE_QUESTION"), {"clip.gif"}));
    EXPECT_EQ(readFile(chosen("clip.gif")), "the user's own");

    // Asked: yes.
    dialogs().alerts.clear();
    answer(chosen("clip"));
    dialogs().askAnswers = {true, false};
    h.exportGif();
    EXPECT_EQ(readFile(chosen("clip.gif")), "encoded");
    ASSERT_EQ(dialogs().alerts.size(), 2u);
    EXPECT_EQ(dialogs().alerts[1].message, "IDD_SUCCESS");
}

// The save dialog cancelled after the encode: the next export of the same selection and settings
// offers that image again without encoding; anything changed in between encodes anew.
TEST_F(SaveDialog, ACancelledSaveKeepsTheImageUntilTheSettingsChange) {
    struct Case {
        const char* name;
        std::function<void(SaveDialog&)> change;
        bool encodedAgain;
    };
    const std::vector<Case> cases = {
        {"nothing", [](SaveDialog&) {}, false},
        {"the width", [](SaveDialog& t) { t.app().textGIFWidth->setText("160"); }, true},
        {"the rate", [](SaveDialog& t) { t.app().comboGIFFPS->setCurrentIndex(4); }, true},
        {"the selection", [](SaveDialog& t) { t.h.select(1, 4); }, true},
        {"the encoder's dither", [](SaveDialog& t) { t.app().checkGIFDither->toggle(); }, true},
        {"a frame file replaced",
         [](SaveDialog& t) {
             const std::string frame = t.app().framePath(2).toStdString();
             writeFile(frame + ".new", ExportHarness::frameBytes(2));
             fs::rename(frame + ".new", frame);
         },
         true},
        {"a WebP export in between", [](SaveDialog& t) { t.exportWebpEncoding(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.select(0, 4);
        app().textGIFWidth->setText("320");
        app().comboGIFFPS->setCurrentIndex(11);
        exportGifEncoding();  // the dialog cancelled
        c.change(*this);
        dialogs().alerts.clear();
        const std::size_t before = encoderCalls();
        const std::string target = chosen(std::string(c.name) + ".gif");
        answer(target);
        exportGifEncoding();
        EXPECT_EQ(encoderCalls() - before, c.encodedAgain ? 3u : 0u);
        EXPECT_TRUE(fs::exists(target));
        ASSERT_EQ(dialogs().alerts.size(), 1u);
        EXPECT_EQ(dialogs().alerts[0].message, "IDD_SUCCESS");
        h.tools.clearScript();
    }
}

TEST_F(SaveDialog, AKeptWebpIsOfferedAgainAndTheLeftOutNoteWithIt) {
    h.select(0, 6);  // frames 0 to 5; frame 5 was never written: left out
    h.recorded(6);
    exportWebpEncoding();  // cancelled
    ASSERT_EQ(encoderCalls(), 1u);
    answer(chosen("again.webp"));
    exportWebpEncoding();
    EXPECT_EQ(encoderCalls(), 1u) << "no second encode";
    EXPECT_EQ(readFile(chosen("again.webp")), "encoded");
    ASSERT_EQ(dialogs().alerts.size(), 1u);
    EXPECT_TRUE(dialogs().alerts[0].informativeText.endsWith(
        filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"1", "6"})));

    // Saved, it is kept no longer: the next export encodes.
    answer(chosen("third.webp"));
    exportWebpEncoding();
    EXPECT_EQ(encoderCalls(), 2u);
}

}  // namespace
