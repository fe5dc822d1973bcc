// A file type the app does not make, added as one exporter: the Save tab gets its command, and
// the export flow runs it with the checks, the progress state and the save it gives every export.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "app/ui/MainWindow.h"
#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/ExportSettings.h"
#include "export/Exporter.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// Writes the frame numbers and durations it was given into its file, a turn of the event loop
// after it starts.
class FakeExporter : public exporting::Exporter {
  public:
    QString name() const override { return QStringLiteral("fake"); }
    exporting::FileType fileType() const override {
        return {QStringLiteral("fake"), QStringLiteral("Fake files (*.fake)"),
                QStringLiteral("Save the fake file"), QStringLiteral("Saved as %1"),
                QStringLiteral("Export Fake")};
    }
    std::optional<QString> prepare(const exporting::ExportJob& job) override {
        if (job.frames.size() < 3) {
            return QStringLiteral("too short");
        }
        job_ = job;
        return std::nullopt;
    }
    void start(EndHandler onEnd) override {
        running_ = true;
        QTimer::singleShot(0, [this, onEnd = std::move(onEnd)] {
            const std::string path = job_.paths.s_Export_Folder.toStdString() + "/output.fake";
            std::string text;
            for (const trim::TimelineFrame& frame : job_.frames) {
                text += std::to_string(frame.recorded) + " " +
                        std::to_string(frame.duration.count()) + "\n";
            }
            writeFile(path, text);
            running_ = false;
            onEnd({exporting::ExportResult::End::Produced, QString::fromStdString(path), {}});
        });
    }
    bool running() const override { return running_; }
    void abandon() override { running_ = false; }

  private:
    exporting::ExportJob job_;
    bool running_ = false;
};

template <typename T>
T* withText(const QList<T*>& items, const QString& text) {
    for (T* item : items) {
        if (item->text() == text) {
            return item;
        }
    }
    return nullptr;
}

TEST(FakeExporter, GetsItsCommandsAndRunsThroughTheExportFlow) {
    ExportHarness h;
    AppDelegate& app = h.app();
    h.writeFrames(0, 7);
    h.select(4, 7);
    app.exporter().addExporter(std::make_unique<FakeExporter>());

    QPushButton* button = withText(app.window->findChildren<QPushButton*>(), "Export Fake");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), app.btnWebPExport->parentWidget());
    QMenu* saveMenu = nullptr;
    for (QObject* owner : app.menuitemActionWebPExport->associatedObjects()) {
        saveMenu = saveMenu ? saveMenu : qobject_cast<QMenu*>(owner);
    }
    ASSERT_NE(saveMenu, nullptr);
    QAction* item = withText(saveMenu->actions(), "Export Fake");
    ASSERT_NE(item, nullptr);

    app.selectTab(MainTab::GIF);
    EXPECT_TRUE(button->isEnabled());
    const std::string chosen = (h.harness.root / "clip.fake").string();
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen));
    item->trigger();
    EXPECT_TRUE(app.b_Export_In_Progress());
    ASSERT_TRUE(h.waitForTheEnd());

    ASSERT_EQ(h.harness.dialogs.savePanels.size(), 1u);
    const platform::SavePanelRequest& request = h.harness.dialogs.savePanels[0];
    EXPECT_EQ(request.title, "Save the fake file");
    EXPECT_EQ(request.nameFilter, "Fake files (*.fake)");
    EXPECT_EQ(request.extension, "fake");
    EXPECT_TRUE(request.suggestedName.endsWith(".fake"));
    // The selection's frames at the recording's 12 fps, in whole microseconds with the rounding
    // carried: frame 5 starts at 416 667 µs.
    EXPECT_EQ(readFile(chosen), "4 83334\n5 83333\n6 83333\n");
    EXPECT_FALSE(fs::exists(h.exportFolder() + "/output.fake"));
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].informativeText,
              QString::fromStdString("Saved as " + chosen));

    // Its own entry check refuses as any export's does, and the commands follow the tab.
    h.select(4, 6);
    button->click();
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 2u);
    EXPECT_EQ(h.harness.dialogs.alerts[1].informativeText, "too short");
    EXPECT_FALSE(app.b_Export_In_Progress());
}

}  // namespace
