// The Record tab's live preview drawing a full-motion screen: every drawing shows a frame that
// differs from the one before it everywhere (1080p, 4K), or only in a small block (a partial
// repaint of the view). The window has its minimum size, as the preview is usually seen. CPU
// time is the process's, Qt's drawing threads included. Run with QT_QPA_PLATFORM=offscreen
// (QT_SCALE_FACTOR=2 for a high-density view). Figures only.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <QApplication>
#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AppDelegate.h"
#include "app/ui/MainWindow.h"
#include "platform/ScreenSource.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingModel.h"
#include "recording/ui/View_Record_Preview.h"

namespace {

namespace fs = std::filesystem;

class QuietDialogs final : public platform::Dialogs {
  public:
    void alert(QWidget*, const QString&, const QString&, const QString&) override {}
    bool ask(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return false;
    }
    std::optional<QString> savePanel(QWidget*, const platform::SavePanelRequest&) override {
        return std::nullopt;
    }
    int choose(QWidget*, const QString&, const QString&, const QStringList& buttons) override {
        return int(buttons.size()) - 1;
    }
    std::optional<double> askNumber(QWidget*, const QString&, const QString&, double, double,
                                    double, int) override {
        return std::nullopt;
    }
    bool openUrl(const QUrl&) override { return true; }
};

// A screen that never changes by itself: the benchmark sets the frames.
class StillScreen final : public platform::ScreenSource {
  public:
    std::vector<platform::WindowInfo> windowList() override { return {}; }
    platform::Image composedImage(const std::vector<std::uint64_t>&) override { return frame; }
    platform::SizeF screenSize() const override { return {1920, 1080}; }
    platform::Image frame;
};

// Desktop-like pixels: text-like rows on light panels over a darker background, shifted by
// `phase` so two phases differ nearly everywhere.
platform::Image desktopFrame(int width, int height, int phase) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const bool panel = (x / 400 + y / 300) % 2 == 0;
            const bool text = (y % 16) < 9 && ((x + phase) / 3 + y / 16) % 4 != 0;
            const std::uint8_t v = text ? 30 : panel ? 245 : 110;
            std::uint8_t* p = row + x * 4;
            p[0] = v;
            p[1] = static_cast<std::uint8_t>(v ^ (phase & 0x1f));
            p[2] = static_cast<std::uint8_t>((x + y + phase) & 0xff);
            p[3] = 255;
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

// `base` with a block of another colour at `block`.
platform::Image withBlock(const platform::Image& base, const platform::RectF& block, int shade) {
    const int w = base.pixelWidth();
    std::vector<std::uint8_t> pixels(
        base.bits(), base.bits() + static_cast<std::size_t>(base.stride()) * base.pixelHeight());
    for (int y = static_cast<int>(block.y); y < static_cast<int>(block.y + block.height); ++y) {
        for (int x = static_cast<int>(block.x); x < static_cast<int>(block.x + block.width); ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y) * base.stride() + x * 4];
            p[0] = static_cast<std::uint8_t>(shade);
            p[1] = static_cast<std::uint8_t>(255 - shade);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 255;
        }
    }
    return platform::Image::fromBgra(w, base.pixelHeight(), base.stride(), std::move(pixels));
}

struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "vantelo-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        AppEnvironment environment;
        environment.dialogs = &dialogs;
        environment.screenSource = &screen;
        environment.documentsFolder = QString::fromStdString((root / "Documents").string());
        environment.settingsFile = QString::fromStdString((root / "settings.ini").string());
        environment.stateFolder = QString::fromStdString((root / "state").string());
        environment.exitProcess = [](int) {};
        screen.frame = desktopFrame(1920, 1080, 0);
        app = std::make_unique<AppDelegate>(environment);
        app->awakeFromNib();
        app->applicationDidFinishLaunching();
        // Only the benchmark draws.
        app->timerVideoRefresh->invalidate();
        app->timerdebug1Second->invalidate();
        QWidget* window = app->viewRecordPreview->window();
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
    }
    ~Fixture() {
        app.reset();
        fs::remove_all(root);
    }
    fs::path root;
    QuietDialogs dialogs;
    StillScreen screen;
    std::unique_ptr<AppDelegate> app;
};

std::unique_ptr<Fixture> g_fixture;

Fixture& fixture() {
    if (!g_fixture) {
        g_fixture = std::make_unique<Fixture>();
    }
    return *g_fixture;
}

void reportView(benchmark::State& state, View_Record_Preview* view, std::uint64_t drawn) {
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    state.counters["dpr"] = view->devicePixelRatioF();
    state.counters["drawn_per_iter"] =
        static_cast<double>(drawn) / static_cast<double>(state.iterations());
}

// Two frames that differ everywhere, shown in turn, each drawing the whole view.
void fullChanges(benchmark::State& state, int width, int height) {
    AppDelegate& app = *fixture().app;
    View_Record_Preview* view = app.viewRecordPreview;
    const platform::Image frames[2] = {desktopFrame(width, height, 0),
                                       desktopFrame(width, height, 7)};
    app.recordingModel().set_imageScreenCaptureFinal(frames[1]);
    view->repaint();
    const std::uint64_t before = view->drawings();
    int n = 0;
    for (auto _ : state) {
        app.recordingModel().set_imageScreenCaptureFinal(frames[n++ & 1]);
        view->update();
        QCoreApplication::processEvents();
    }
    reportView(state, view, view->drawings() - before);
}

void BM_FullChange1080p(benchmark::State& state) {
    fullChanges(state, 1920, 1080);
}
void BM_FullChange4K(benchmark::State& state) {
    fullChanges(state, 3840, 2160);
}

// A 1080p frame that changes in a 160 x 90 block only (a cursor, a clock), drawn as the capture
// tick asks: only the part of the view over the block.
void BM_PartialChange1080p(benchmark::State& state) {
    AppDelegate& app = *fixture().app;
    View_Record_Preview* view = app.viewRecordPreview;
    const platform::RectF block{900, 500, 160, 90};
    const platform::Image base = desktopFrame(1920, 1080, 0);
    const platform::Image frames[2] = {withBlock(base, block, 40), withBlock(base, block, 200)};
    app.recordingModel().set_imageScreenCaptureFinal(frames[1]);
    view->repaint();
    const std::uint64_t before = view->drawings();
    int n = 0;
    for (auto _ : state) {
        const platform::Image& previous = frames[(n + 1) & 1];
        const platform::Image& next = frames[n++ & 1];
        app.recordingModel().set_imageScreenCaptureFinal(next);
        view->updateChangedPart(previous, next, block);
        QCoreApplication::processEvents();
        if (!view->shows(next)) {
            state.SkipWithError("the partial drawing did not show the frame");
            break;
        }
    }
    reportView(state, view, view->drawings() - before);
}

BENCHMARK(BM_FullChange1080p)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FullChange4K)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PartialChange1080p)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
