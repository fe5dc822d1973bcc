// The editor on a long timeline. Delete and Undo of 5,000 frames of a 10,000-frame timeline,
// through the commands as the Delete key and Ctrl+Z run them: only the edit list changes, no
// frame is read or written (the timeline is not even given the frames). Target: 50 ms each.
// Then an edited timeline played on the Cut tab (the real controller, preview and timer, 1080p
// frames): the frames shown over those due by their durations. Target: 0.99 or more.
// Run: taskset -c 0,1 build/bench/bench_edit_commands

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

#include "ScreencastContent.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/CompressedFrameList.h"
#include "trim/CutController.h"
#include "trim/EditCommands.h"
#include "trim/Timeline.h"
#include "trim/ui/View_Cut_Preview.h"
#include "trim/ui/View_Cut_Range.h"

namespace {

using us = std::chrono::microseconds;

constexpr std::uint64_t kLongTimeline = 10'000;

trim::EditServices servicesWithoutFrames() {
    return {
        .image = [](std::uint64_t) { return platform::Image{}; },
        .recordingStored = [] { return true; },
        .exportRunning = [] { return false; },
        .stopPlayback = [] {},
        .progress = nullptr,
        .quit = [] {},
    };
}

// Delete of the middle half and its Undo; arg 1 starts from an edited timeline (every frame in
// the edit list), arg 0 from the recording as made.
void BM_DeleteAndUndoHalf(benchmark::State& state) {
    trim::Timeline timeline({.frameCount = [] { return kLongTimeline; }, .fps = [] { return 30; }});
    trim::EditCommands commands(timeline, servicesWithoutFrames());
    if (state.range(0) != 0) {
        timeline.edit(trim::reverseFrames(timeline.frames(), {0, kLongTimeline}), QString());
    }
    double deleteMs = 0;
    double undoMs = 0;
    for (auto _ : state) {
        timeline.setPercents({25.0f, 75.0f});
        QElapsedTimer clock;
        clock.start();
        commands.deleteFrames();
        deleteMs = std::max(deleteMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (timeline.frameCount() != kLongTimeline / 2) {
            state.SkipWithError(("Delete left " + std::to_string(timeline.frameCount())).c_str());
            break;
        }
        clock.restart();
        commands.undo();
        undoMs = std::max(undoMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (timeline.frameCount() != kLongTimeline) {
            state.SkipWithError("Undo did not bring the frames back");
            break;
        }
    }
    // The slowest of the runs, each of which must stay within 50 ms.
    state.counters["delete_ms_max"] = deleteMs;
    state.counters["undo_ms_max"] = undoMs;
}
BENCHMARK(BM_DeleteAndUndoHalf)->Arg(0)->Arg(1)->ArgName("edited")->Unit(benchmark::kMillisecond);

// 240 recorded 1080p frames of a screencast.
const recording::CompressedFrameList& recordedFrames() {
    static const auto list = [] {
        auto frames = std::make_unique<recording::CompressedFrameList>();
        for (int i = 0; i < 240; ++i) {
            frames->append(benchcontent::screencast().frame(i));
        }
        frames->waitUntilPacked();
        return frames;
    }();
    return *list;
}

// 10,000 play positions over the recorded frames, lasting 20, 33, 50 and 67 ms in turn.
trim::EditList longEditedTimeline(std::uint64_t recorded) {
    const us durations[] = {us(20'000), us(33'333), us(50'000), us(66'667)};
    trim::EditList edits;
    for (std::uint64_t k = 0; k < kLongTimeline; ++k) {
        edits.frames.push_back({k % recorded, durations[(k / 7) % 4]});
    }
    return edits;
}

// How many frames are due `elapsed` after the start of the selection, looping.
std::uint64_t framesDue(const trim::TimelineFrames& selected, us elapsed) {
    const us loop = trim::totalDuration(selected);
    std::uint64_t due = selected.size() * static_cast<std::uint64_t>(elapsed / loop);
    us left = elapsed % loop;
    for (const trim::TimelineFrame& frame : selected) {
        if (left < us(0)) {
            break;
        }
        ++due;
        left -= frame.duration;
    }
    return due;
}

void BM_EditedTimelinePlaysAtItsDurations(benchmark::State& state) {
    const recording::CompressedFrameList& frames = recordedFrames();
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* preview = new View_Cut_Preview(&page);
    auto* range = new View_Cut_Range(&page);
    auto* readout = new QLabel(&page);
    layout->addWidget(preview, 1);
    layout->addWidget(range);
    layout->addWidget(readout);
    page.resize(820, 560);
    page.show();
    platform::RepeatingTimer timer;
    trim::Timeline timeline(
        {.frameCount = [&] { return frames.size(); }, .fps = [] { return 30; }});
    timeline.edit(longEditedTimeline(frames.size()), QString());
    // The buttons the controller enables and disables.
    QPushButton play, pause, stop;
    QAction playItem, pauseItem, stopItem;
    trim::CutController cut(timeline, frames,
                            {.play = {&play, &playItem},
                             .pause = {&pause, &pauseItem},
                             .stop = {&stop, &stopItem},
                             .viewCutPreview = preview,
                             .viewCutRange = range,
                             .timerPlayRefresh = &timer,
                             .labelTrimReadout = readout},
                            [] { return true; });
    const std::chrono::milliseconds playFor(state.range(0));
    double ratio = 0;
    for (auto _ : state) {
        cut.selectWholeRecording();
        const trim::TimelineFrames selected = timeline.selectedFrames();
        std::uint64_t shown = 1;
        std::uint64_t last = 0;
        const auto counter = QObject::connect(&timeline, &trim::Timeline::playStateChanged, [&] {
            if (timeline.uCurrentFrame() != last) {
                last = timeline.uCurrentFrame();
                ++shown;
            }
        });
        QElapsedTimer clock;
        clock.start();
        cut.OnCutPlay();
        last = timeline.uCurrentFrame();
        while (clock.elapsed() < playFor.count()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        const auto elapsed = us(clock.nsecsElapsed() / 1000);
        cut.OnCutStop();
        QObject::disconnect(counter);
        const std::uint64_t due = framesDue(selected, elapsed);
        ratio = static_cast<double>(shown) / static_cast<double>(due);
        state.counters["shown"] = static_cast<double>(shown);
        state.counters["due"] = static_cast<double>(due);
        state.counters["firings"] = static_cast<double>(timer.firings());
        state.counters["skipped"] = static_cast<double>(timer.skippedFirings());
    }
    state.counters["shown_per_due"] = ratio;
}
BENCHMARK(BM_EditedTimelinePlaysAtItsDurations)
    ->Arg(5000)
    ->ArgName("ms")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
