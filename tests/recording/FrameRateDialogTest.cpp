#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "recording/RecordingFixtures.h"
#include "recording/ui/Window_FPS.h"
#include "region/CaptureChoice.h"
#include "region/ModalScript.h"

using namespace testsupport;

namespace {

enum class Answer { OK, Cancel, Close };

struct Case {
    const char* name;
    std::uint64_t rateBefore;
    int shownIndex;   // the entry the list opens on
    int chooseIndex;  // -1 keeps the shown one
    Answer answer;
    std::uint64_t rateAfter;
    bool timerRestarted;
};

TEST(FrameRateDialog, OpensOnTheRateAndOnlyOKChangesIt) {
    const Case cases[] = {
        {"start-up rate, OK unchanged", 5, 4, -1, Answer::OK, 5, true},
        {"measured rate above the list", 72, 0, -1, Answer::OK, 1, true},
        {"sixty", 5, 4, 59, Answer::OK, 60, true},
        {"cancel after a change", 5, 4, 20, Answer::Cancel, 5, false},
        {"closing the window", 12, 11, 30, Answer::Close, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHarness h;
        h.launch();
        AppDelegate& app = h.app();
        app.captureChoice().set_u_FPS(c.rateBefore);
        // Answers the dialog once it is up; one that never comes fails the script, which then
        // closes any modal window so the test cannot hang.
        testsupport::ModalScript script(
            {{"answer the frame-rate dialog", [&] {
                  auto* dialog = qobject_cast<Window_FPS*>(QApplication::activeModalWidget());
                  if (!dialog) {
                      return false;
                  }
                  QComboBox* combo = dialog->comboScreenFPS();
                  EXPECT_EQ(combo->count(), 60);
                  EXPECT_FALSE(combo->isEditable());
                  EXPECT_EQ(combo->itemText(0), "1");
                  EXPECT_EQ(combo->itemText(59), "60");
                  EXPECT_EQ(combo->currentIndex(), c.shownIndex);
                  EXPECT_EQ(dialog->labelFPS()->text(), app.s_IDD_FPS);
                  EXPECT_EQ(dialog->labelNote()->text(), app.s_IDD_NOTE);
                  if (c.chooseIndex >= 0) {
                      combo->setCurrentIndex(c.chooseIndex);
                  }
                  switch (c.answer) {
                      case Answer::OK:
                          dialog->buttonOK()->click();
                          break;
                      case Answer::Cancel:
                          dialog->buttonCancel()->click();
                          break;
                      case Answer::Close:
                          dialog->close();
                          break;
                  }
                  return true;
              }}});
        script.start();
        app.OnRecordFPS(app.btnRecordFPS);
        EXPECT_TRUE(script.finished()) << script.failedStep();
        EXPECT_EQ(app.captureChoice().u_FPS(), c.rateAfter);
        EXPECT_EQ(app.timerVideoRefresh->isActive(), c.timerRestarted);
        if (c.timerRestarted) {
            const float interval = 1.0f / static_cast<float>(c.rateAfter);
            EXPECT_NEAR(app.timerVideoRefresh->interval().count() * 1e-9, interval, 1e-9);
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(FrameRateDialog, NotOfferedWhileRecording) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.OnRecordRecord(nullptr);
    // A dialog that opened would be closed again here, so the test ends either way.
    bool opened = false;
    testsupport::ModalScript guard({{"close a dialog that must not open", [&] {
                                         QWidget* modal = QApplication::activeModalWidget();
                                         if (!modal) {
                                             return false;
                                         }
                                         opened = true;
                                         modal->close();
                                         return true;
                                     }}});
    guard.start();
    app.OnRecordFPS(nullptr);
    EXPECT_FALSE(opened);
    EXPECT_EQ(app.captureChoice().u_FPS(), 5u);
    EXPECT_FALSE(app.btnRecordFPS->isEnabled());
    EXPECT_FALSE(app.menuitemActionRecordFPS->isEnabled());
}

}  // namespace
