// The same kept frames exported twice through the controller: once as a recording of just those
// frames, once as a longer recording whose edits reach them (a Delete of extra frames in the
// middle, Reverse twice, a Duplicate whose copy is deleted again). The edited export should cost
// no more. Built-in GIF and WebP encoders; one iteration a run, figures only. Run it on two cores
// with `taskset -c 0,1` and --benchmark_repetitions=3.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <filesystem>

#include "ScreencastContent.h"
#include "app/AppDelegate.h"
#include "app/Translations.h"
#include "export/ExportSettings.h"
#include "platform/desktop/Dialogs.h"
#include "recording/RecordingModel.h"
#include "trim/EditList.h"
#include "trim/Timeline.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKept = 150;
// Extra frames recorded in the middle; a multiple of 3 keeps the kept frames' durations at
// 30 fps (33333, 33333, 33334 µs) where the unedited recording has them.
constexpr int kExtra = 60;
constexpr int kFps = 30;

// Answers every save panel with one path and keeps the last alert.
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
        lastSaved = target / r.suggestedName.toStdString();
        return QString::fromStdString(lastSaved.string());
    }
    bool openUrl(const QUrl&) override { return true; }
    fs::path target;
    fs::path lastSaved;
    QString lastAlert;
};

enum class Shape { Unedited, Edited };

// The picture recorded frame `file` shows: the kept frames are screencast frames 0 .. kKept - 1
// in both shapes; the edited one has frames from far along the screencast in its middle.
int contentOf(Shape shape, int file) {
    if (shape == Shape::Unedited || file < kKept / 2) {
        return file;
    }
    return file < kKept / 2 + kExtra ? 1000 + file : file - kExtra;
}

// Delete of the extra frames, Reverse of the whole twice, Duplicate of ten frames and Delete of
// the copy: the kept frames in their order, through a non-trivial edit list.
void editToKeptFrames(trim::Timeline& timeline) {
    const auto step = [&](trim::EditList edits, const char* name) {
        timeline.edit(std::move(edits), QString::fromLatin1(name));
    };
    step(trim::removeFrames(timeline.frames(), {kKept / 2, kKept / 2 + kExtra}), "Delete");
    step(trim::reverseFrames(timeline.frames(), {0, kKept}), "Reverse");
    step(trim::reverseFrames(timeline.frames(), {0, kKept}), "Reverse");
    step(trim::duplicateFrames(timeline.frames(), {10, 20}), "Duplicate");
    step(trim::removeFrames(timeline.frames(), {20, 30}), "Delete");
}

struct Fixture {
    explicit Fixture(Shape shape) {
        std::string pattern = (fs::temp_directory_path() / "vantelo-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "saved");
        dialogs.target = root / "saved";
        AppEnvironment environment;
        environment.dialogs = &dialogs;
        environment.documentsFolder = QString::fromStdString((root / "Documents").string());
        environment.settingsFile = QString::fromStdString((root / "settings.ini").string());
        environment.pathVariable = qEnvironmentVariable("PATH");
        environment.exitProcess = [](int) {};
        app = std::make_unique<AppDelegate>(environment);
        app->awakeFromNib();
        app->applicationDidFinishLaunching();
        const int files = shape == Shape::Unedited ? kKept : kKept + kExtra;
        for (int n = 0; n < files; ++n) {
            app->saveImage(benchcontent::screencast().frame(contentOf(shape, n)),
                           app->framePath(n));
        }
        app->recordingModel().set_u_Record_Current_Frame(files);
        app->recordingModel().set_u_Record_Current_FPS(kFps);
        app->timeline().startRecording();
        if (shape == Shape::Edited) {
            editToKeptFrames(app->timeline());
        }
        app->timeline().setSelection({0, app->timeline().frameCount()});
        // The recording's own rate, as after a recording, not the start-up default.
        app->radioGIFOriginalFPS->setChecked(true);
        app->OnGIFOriginalFPS(nullptr);
        // The Save tab's original size, as after a recording of this screen.
        app->textGIFWidth->setText(QString::number(benchcontent::kWidth));
        app->textGIFHeigth->setText(QString::number(benchcontent::kHeight));
        app->exportSettings().set_comboGIFEncoder(exporting::GifEncoderKind::BuiltIn);
        app->exportSettings().set_comboWebPEncoder(exporting::WebpEncoderKind::BuiltIn);
    }
    ~Fixture() {
        app.reset();
        fs::remove_all(root);
    }
    fs::path root;
    BenchDialogs dialogs;
    std::unique_ptr<AppDelegate> app;
};

// One fixture at a time: the other shape's recording is removed before the next is made.
std::unique_ptr<Fixture> g_fixture;
Shape g_shape = Shape::Unedited;

Fixture& fixture(Shape shape) {
    if (!g_fixture || g_shape != shape) {
        g_fixture.reset();
        g_fixture = std::make_unique<Fixture>(shape);
        g_shape = shape;
    }
    return *g_fixture;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The export runs beside the event loop; it has ended when its alert is shown. The loop sleeps
// between events, so that it takes no core from the encoders.
void waitForAlert(const BenchDialogs& dialogs) {
    const auto deadline = Clock::now() + std::chrono::minutes(10);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialogs.lastAlert.isEmpty() || Clock::now() > deadline) {
            loop.quit();
        }
    });
    poll.start(10);
    loop.exec();
}

void exportOnce(benchmark::State& state, Shape shape, void (AppDelegate::*action)(QObject*)) {
    Fixture& f = fixture(shape);
    const trim::TimelineFrames kept = f.app->timeline().selectedFrames();
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = processCpuSeconds();
        f.dialogs.lastAlert.clear();
        (f.app.get()->*action)(nullptr);
        waitForAlert(f.dialogs);
        state.counters["wall_s"] = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["cpu_s"] = processCpuSeconds() - cpuStart;
    }
    // The same frames give the same file: equal sizes say the two shapes encode alike.
    std::error_code error;
    state.counters["bytes"] = double(fs::file_size(f.dialogs.lastSaved, error));
    state.counters["frames"] = double(kept.size());
    state.counters["edits"] = double(f.app->timeline().editList().frames.size());
    state.counters["length_ms"] = double(trim::totalDuration(kept).count()) / 1000.0;
    if (!f.dialogs.lastAlert.startsWith(QLatin1String("Success"))) {
        state.SkipWithError(f.dialogs.lastAlert.toStdString().c_str());
    }
}

void BM_GifUnedited(benchmark::State& state) {
    exportOnce(state, Shape::Unedited, &AppDelegate::OnGIFExport);
}
void BM_WebpUnedited(benchmark::State& state) {
    exportOnce(state, Shape::Unedited, &AppDelegate::Generate_WebP);
}
void BM_GifEdited(benchmark::State& state) {
    exportOnce(state, Shape::Edited, &AppDelegate::OnGIFExport);
}
void BM_WebpEdited(benchmark::State& state) {
    exportOnce(state, Shape::Edited, &AppDelegate::Generate_WebP);
}
BENCHMARK(BM_GifUnedited)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_WebpUnedited)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_GifEdited)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_WebpEdited)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The alerts in English, so that a success reads as one.
    QTranslator texts;
    installInterfaceTranslation(application, texts);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
