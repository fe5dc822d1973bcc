// The journal's cost to a recording: interface-thread time per 1080p screencast capture tick at
// 30 fps with the journal off and on, side by side (run with
// --benchmark_enable_random_interleaving=true so neither gets the quieter minutes), and the bytes
// the journal puts on disk against the packed size of the frames it carries.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <zstd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "ScreencastContent.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "recording/CompressedFrameList.h"

namespace {

using namespace benchcontent;
using Clock = std::chrono::steady_clock;
constexpr int kKeyFrameInterval = 8;

// The frame list's own packing (XOR with the frame before, zstd level 1, a key frame every 8),
// done here because the list keeps its payloads to itself.
journal::JournalWriter::Payload pack(const platform::Image& frame,
                                     const platform::Image& previous) {
    std::vector<std::uint8_t> source(kRawBytes);
    if (previous.isEmpty()) {
        std::memcpy(source.data(), frame.bits(), kRawBytes);
    } else {
        for (std::size_t i = 0; i < kRawBytes; ++i) {
            source[i] = frame.bits()[i] ^ previous.bits()[i];
        }
    }
    std::vector<std::uint8_t> out(ZSTD_compressBound(kRawBytes));
    out.resize(ZSTD_compress(out.data(), out.size(), source.data(), source.size(), 1));
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(out));
}

double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::filesystem::path benchFolder() {
    const char* chosen = std::getenv("VANTELO_BENCH_JOURNAL_DIR");
    std::string pattern =
        (chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) /
        "vantelo-bench-journal-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

constexpr std::uint32_t kFrames = 300;

// The packed form of each frame, made once before any run, so that no run does packing work of
// its own between ticks.
const std::vector<journal::JournalWriter::Payload>& packedFrames() {
    static const std::vector<journal::JournalWriter::Payload> packed = [] {
        std::vector<journal::JournalWriter::Payload> out;
        platform::Image previous;
        for (std::uint32_t i = 0; i < kFrames; ++i) {
            const platform::Image frame = screencast().frame(static_cast<int>(i));
            out.push_back(pack(frame, i % kKeyFrameInterval == 0 ? platform::Image{} : previous));
            previous = frame;
        }
        return out;
    }();
    return packed;
}

journal::FrameRecord recordOf(std::uint32_t i) {
    journal::FrameRecord record;
    record.frameNumber = i;
    record.sourceFrame = i;
    record.kind = i % kKeyFrameInterval == 0 ? journal::FrameKind::Key : journal::FrameKind::Delta;
    record.width = kWidth;
    record.height = kHeight;
    record.area = {0, 0, kWidth, kHeight};
    record.nominalWidth = kWidth;
    record.nominalHeight = kHeight;
    record.captureTimeUs = std::int64_t(i) * 33'333;
    return record;
}

// Each iteration is one capture tick on the interface thread: the frame is made (standing in for
// the grab, a full-screen copy), appended to the frame list and, with the journal on, its packed
// form appended to the journal on this same thread (the worst case: the frame list's packing
// threads are where it will be called from). Ticks are paced at 30 fps; the wait is not timed.
void BM_TickAppend(benchmark::State& state) {
    const bool journalOn = state.range(0) != 0;
    const auto& packed = packedFrames();
    const std::filesystem::path folder = benchFolder();
    recording::CompressedFrameList list({.keyFrameInterval = kKeyFrameInterval});
    std::unique_ptr<journal::JournalWriter> writer;
    if (journalOn) {
        writer = journal::JournalWriter::create(
            folder,
            {.width = kWidth, .height = kHeight, .framesPerSecond = 30.0, .payloadFormat = 1},
            [&](const std::string& reason) { state.SkipWithError(reason.c_str()); });
    }
    std::uint64_t packedBytes = 0;
    double tickCpu = 0.0;
    double journalCpu = 0.0;
    std::uint32_t i = 0;
    auto nextTick = Clock::now();
    for (auto _ : state) {
        state.PauseTiming();
        nextTick += std::chrono::microseconds(33'333);
        std::this_thread::sleep_until(nextTick);
        state.ResumeTiming();

        const double t0 = threadSeconds();
        const platform::Image frame = screencast().frame(static_cast<int>(i));
        list.append(frame);
        const double t1 = threadSeconds();
        if (writer) {
            writer->append(recordOf(i), packed[i]);
        }
        const double t2 = threadSeconds();
        tickCpu += t2 - t0;
        journalCpu += t2 - t1;
        packedBytes += packed[i]->size();
        ++i;
    }
    list.waitUntilPacked();
    state.counters["tick_cpu_us"] = 1e6 * tickCpu / i;
    state.counters["journal_append_cpu_us"] = 1e6 * journalCpu / i;
    if (writer) {
        writer->finish(journal::JournalWriter::Ending::Keep);
        struct stat info {};
        ::stat(writer->path().c_str(), &info);
        state.counters["packed_KB/frame"] = double(packedBytes) / 1024.0 / i;
        state.counters["file_vs_packed_%"] =
            100.0 * (double(writer->bytesWritten()) - double(packedBytes)) / double(packedBytes);
        state.counters["blocks_vs_packed_%"] =
            100.0 * (double(info.st_blocks) * 512.0 - double(packedBytes)) / double(packedBytes);
        state.counters["frames_written"] = writer->writtenFrameCount();
        writer.reset();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TickAppend)
    ->ArgName("journal")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

// A journal of the packed frames, written once for the reading benchmarks.
struct WrittenJournal {
    std::filesystem::path folder = benchFolder();
    std::filesystem::path path;
    WrittenJournal() {
        auto writer = journal::JournalWriter::create(
            folder, {.width = kWidth, .height = kHeight, .framesPerSecond = 30.0}, nullptr);
        for (std::uint32_t i = 0; i < kFrames; ++i) {
            writer->append(recordOf(i), packedFrames()[i]);
        }
        path = writer->path();
    }
    ~WrittenJournal() { std::filesystem::remove_all(folder); }
};

const WrittenJournal& writtenJournal() {
    static const WrittenJournal instance;
    return instance;
}

// Recovery's scan: every record read and checked (from the page cache here).
void BM_ScanJournal(benchmark::State& state) {
    const auto& written = writtenJournal();
    std::size_t frames = 0;
    for (auto _ : state) {
        frames = journal::scanJournalFile(written.path).frames.size();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(written.path)));
    state.counters["us/frame"] =
        benchmark::Counter(double(frames) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScanJournal)->Unit(benchmark::kMillisecond);

// Read-back of an evicted frame's payload in playback order, checked against its CRC.
void BM_ReadBackPayload(benchmark::State& state) {
    journal::JournalReader reader;
    reader.open(writtenJournal().path);
    std::uint32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.payload(i));
        i = (i + 1) % kFrames;
    }
}
BENCHMARK(BM_ReadBackPayload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
