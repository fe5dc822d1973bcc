// The whole GIF and WebP exports of 300 screencast-like 1080p frames through the controller, with
// the encoders' time split from ours (checks, copies, argument building, moves). One iteration
// each: a run takes the better part of a minute. Figures only.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <chrono>
#include <filesystem>

#include "app/AppDelegate.h"
#include "export/GifSettings.h"
#include "export/ProcessToolRunner.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/ToolLookup.h"
#include "recording/RecordingModel.h"
#include "trim/Timeline.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Answers every save panel with one path and counts the alerts.
class BenchDialogs final : public platform::Dialogs {
  public:
    void alert(QWidget*, const QString& message, const QString& text, const QString&) override {
        lastAlert = message + ": " + text;
    }
    bool ask(QWidget*, const QString& message, const QString& text, const QString&,
             const QString&) override {
        lastAlert = message + ": " + text;
        return false;
    }
    // The success alert offers more than Close; Close (the last button) is pressed.
    int choose(QWidget*, const QString& message, const QString& text,
               const QStringList& buttons) override {
        lastAlert = message + ": " + text;
        return int(buttons.size()) - 1;
    }
    std::optional<double> askNumber(QWidget*, const QString&, const QString&, double, double,
                                    double, int) override {
        return std::nullopt;
    }
    std::optional<QString> savePanel(QWidget*, const platform::SavePanelRequest& r) override {
        return QString::fromStdString((target / r.suggestedName.toStdString()).string());
    }
    bool openUrl(const QUrl&) override { return true; }
    fs::path target;
    QString lastAlert;
};

// The real encoders, with the time spent inside them added up.
class TimedRunner final : public exporting::ToolRunner {
  public:
    exporting::ToolResult run(const std::string& p, const std::vector<std::string>& a) override {
        auto start = Clock::now();
        exporting::ToolResult r = real_.run(p, a);
        toolSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        return r;
    }
    std::unique_ptr<exporting::ToolRun> start(exporting::ToolRequest request,
                                              FinishHandler onFinished) override {
        auto started = Clock::now();
        return real_.start(std::move(request), [this, started, done = std::move(onFinished)](
                                                   const exporting::ToolResult& r) {
            toolSeconds += std::chrono::duration<double>(Clock::now() - started).count();
            done(r);
        });
    }
    void endAll() override { real_.endAll(); }
    double toolSeconds = 0;

  private:
    exporting::ProcessToolRunner real_;
};

// A screencast frame: flat window areas, text-like rows, and a moving cursor block.
platform::Image screencastFrame(int n) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * kWidth * 4];
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = row + x * 4;
            bool panel = x > 300 && x < 1600 && y > 100 && y < 950;
            bool text = panel && (y % 24) < 12 && ((x / 7 + y / 24 + n / 10) % 5) != 0 &&
                        x < 300 + ((y / 24) * 97) % 1200;
            bool cursor = std::abs(x - (400 + n * 3)) < 12 && std::abs(y - 500) < 18;
            std::uint8_t v = cursor ? 20 : text ? 40 : panel ? 250 : 120;
            p[0] = v;
            p[1] = panel ? v : 90;
            p[2] = v;
            p[3] = 255;
        }
    }
    return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels));
}

struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "vantelo-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "saved");
        dialogs.target = root / "saved";
        AppEnvironment environment;
        environment.dialogs = &dialogs;
        environment.documentsFolder = QString::fromStdString((root / "Documents").string());
        environment.settingsFile = QString::fromStdString((root / "settings.ini").string());
        environment.pathVariable = qEnvironmentVariable("PATH");
        environment.toolRunner = &runner;
        environment.exitProcess = [](int) {};
        app = std::make_unique<AppDelegate>(environment);
        app->awakeFromNib();
        app->applicationDidFinishLaunching();
        for (int n = 0; n < kFrames; ++n) {
            app->saveImage(screencastFrame(n), app->framePath(n));
        }
        app->recordingModel().set_u_Record_Current_FPS(30);
        // The GIF at the recording's own rate, as after a recording, not the start-up default.
        app->radioGIFOriginalFPS->setChecked(true);
        app->OnGIFOriginalFPS(nullptr);
        app->timeline().setSelection({0, kFrames});  // the upper handle at the end
        app->textGIFWidth->setText(QString::number(kWidth));
        app->textGIFHeigth->setText(QString::number(kHeight));
    }
    ~Fixture() {
        app.reset();
        fs::remove_all(root);
    }
    fs::path root;
    BenchDialogs dialogs;
    TimedRunner runner;
    std::unique_ptr<AppDelegate> app;
};

// Made on first use, released in main while the application object still exists.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture() {
    if (!g_fixture) {
        g_fixture = std::make_unique<Fixture>();
    }
    return *g_fixture;
}

void report(benchmark::State& state, double total, double tools) {
    state.counters["total_s"] = total;
    state.counters["encoder_s"] = tools;
    state.counters["own_ms"] = (total - tools) * 1000.0;
    state.counters["own_pct"] = 100.0 * (total - tools) / total;
}

void exportOnce(benchmark::State& state, void (AppDelegate::*action)(QObject*)) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.runner.toolSeconds = 0;
        auto start = Clock::now();
        (f.app.get()->*action)(nullptr);
        double total = std::chrono::duration<double>(Clock::now() - start).count();
        report(state, total, f.runner.toolSeconds);
    }
    if (!f.dialogs.lastAlert.startsWith(QLatin1String("Success"))) {
        state.SkipWithError(f.dialogs.lastAlert.toStdString().c_str());
    }
}

void BM_GifExport300x1080p(benchmark::State& state) {
    exportOnce(state, &AppDelegate::OnGIFExport);
    const AppDelegate& app = *fixture().app;
    state.counters["gif_fps"] = double(exporting::gifFrameRate(
        app.comboGIFFPS->currentIndex(), app.recordingModel().u_Record_Current_FPS()));
}
BENCHMARK(BM_GifExport300x1080p)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WebpExport300x1080p(benchmark::State& state) {
    exportOnce(state, &AppDelegate::Generate_WebP);
}
BENCHMARK(BM_WebpExport300x1080p)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
