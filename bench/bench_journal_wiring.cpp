// The journal as the recording uses it: frames go through the real frame list, which hands its
// packed frames to the journal from its packing threads and lets synced ones leave memory.
//
// BM_WiredTick: interface-thread CPU per 1080p screencast capture tick at 30 fps, journal off and
// on, side by side (run with --benchmark_enable_random_interleaving=true), and the journal file's
// bytes against the payloads it carries (the frame list's compressed size).
// BM_LongRecording: VANTELO_BENCH_LONG_FRAMES frames (default 108000: 60 minutes at 30 fps)
// appended at full speed, not paced, with resident memory sampled along the way; then playback
// speed reading frames back from the journal, as the Cut tab's playback does.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "ScreencastContent.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "recording/CompressedFrameList.h"

namespace {

using namespace benchcontent;
using Clock = std::chrono::steady_clock;

double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::filesystem::path benchFolder() {
    const char* chosen = std::getenv("VANTELO_BENCH_JOURNAL_DIR");
    std::string pattern =
        (chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) /
        "vantelo-bench-wiring-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

journal::JournalHeader header() {
    return {.startTimeUs = 0,
            .width = kWidth,
            .height = kHeight,
            .framesPerSecond = 30.0,
            .payloadFormat = recording::CompressedFrameList::kPayloadFormat};
}

std::shared_ptr<journal::JournalWriter> makeWriter(const std::filesystem::path& folder,
                                                   benchmark::State& state) {
    std::shared_ptr<journal::JournalWriter> writer = journal::JournalWriter::create(
        folder, header(),
        [&state](const std::string& reason) { state.SkipWithError(reason.c_str()); });
    if (!writer) {
        state.SkipWithError("cannot create the journal");
    }
    return writer;
}

// The journal file's bytes beyond the payloads it carries, in percent of those payloads.
double overheadPercent(const std::filesystem::path& path) {
    const journal::JournalScan scan = journal::scanJournalFile(path);
    double payloads = 0;
    for (const journal::FrameRecord& record : scan.frames) {
        payloads += record.dataLength;
    }
    return 100.0 * (double(std::filesystem::file_size(path)) - payloads) / payloads;
}

constexpr std::uint32_t kTickFrames = 300;

// One iteration is one capture tick on the interface thread: the frame is made (standing in
// for the grab) and appended; the packing threads journal it. Paced at 30 fps; the wait is not
// timed.
void BM_WiredTick(benchmark::State& state) {
    const bool journalOn = state.range(0) != 0;
    const std::filesystem::path folder = benchFolder();
    std::shared_ptr<journal::JournalWriter> writer;
    auto list = std::make_unique<recording::CompressedFrameList>();
    if (journalOn) {
        writer = makeWriter(folder, state);
        list->setJournal(writer);
    }
    double tickCpu = 0.0;
    std::uint32_t i = 0;
    auto nextTick = Clock::now();
    for (auto _ : state) {
        state.PauseTiming();
        nextTick += std::chrono::microseconds(33'333);
        std::this_thread::sleep_until(nextTick);
        state.ResumeTiming();
        const double t0 = threadSeconds();
        const platform::Image frame = screencast().frame(static_cast<int>(i));
        list->append(frame);
        tickCpu += threadSeconds() - t0;
        ++i;
    }
    list->waitUntilPacked();
    state.counters["tick_cpu_us"] = 1e6 * tickCpu / i;
    if (writer) {
        writer->waitUntilWritten();
        state.counters["frames_written"] = writer->writtenFrameCount();
        const std::filesystem::path path = writer->path();
        list.reset();
        writer->finish(journal::JournalWriter::Ending::Keep);
        writer.reset();
        state.counters["file_vs_compressed_%"] = overheadPercent(path);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WiredTick)
    ->ArgName("journal")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kTickFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

std::uint32_t longFrames() {
    const char* chosen = std::getenv("VANTELO_BENCH_LONG_FRAMES");
    return chosen ? static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10)) : 108'000;
}

void BM_LongRecording(benchmark::State& state) {
    const std::uint32_t frames = longFrames();
    const std::filesystem::path folder = benchFolder();
    for (auto _ : state) {
        std::shared_ptr<journal::JournalWriter> writer = makeWriter(folder, state);
        if (!writer) {
            return;
        }
        recording::CompressedFrameList list;
        list.setJournal(writer);
        double peak = residentMiB();
        const auto start = Clock::now();
        std::printf("# frame  minutes_at_30fps  rss_MiB  list_memory_MiB  evicted  journal_MiB\n");
        for (std::uint32_t i = 0; i < frames; ++i) {
            list.append(screencast().frame(static_cast<int>(i)));
            if (i % 3600 == 0 || i + 1 == frames) {
                const double rss = residentMiB();
                peak = std::max(peak, rss);
                std::printf("%7u  %6.1f  %8.1f  %8.1f  %7zu  %9.1f\n", i, i / 1800.0, rss,
                            double(list.memoryUsed()) / (1024.0 * 1024.0), list.evictedFrameCount(),
                            double(writer->bytesWritten()) / (1024.0 * 1024.0));
                std::fflush(stdout);
            }
        }
        list.waitUntilPacked();
        writer->waitUntilWritten();
        const double recordSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        peak = std::max(peak, residentMiB());

        // Playback: a stretch from the start of the recording (long evicted), frame by frame.
        const std::size_t played = std::min<std::size_t>(900, list.size());
        list.releaseDecodeCache();
        const auto playStart = Clock::now();
        std::size_t empty = 0;
        for (std::size_t i = 0; i < played; ++i) {
            empty += list.frame(i).isEmpty() ? 1 : 0;
        }
        const double playSeconds = std::chrono::duration<double>(Clock::now() - playStart).count();
        peak = std::max(peak, residentMiB());

        state.counters["frames"] = double(list.size());
        state.counters["frames_written"] = writer->writtenFrameCount();
        state.counters["evicted"] = double(list.evictedFrameCount());
        state.counters["rss_peak_MiB"] = peak;
        state.counters["record_s"] = recordSeconds;
        state.counters["journal_GiB"] = double(writer->bytesWritten()) / (1024.0 * 1024.0 * 1024.0);
        state.counters["playback_fps"] = double(played) / playSeconds;
        state.counters["unreadable_frames"] = double(empty);
        writer->finish(journal::JournalWriter::Ending::Remove);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LongRecording)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
