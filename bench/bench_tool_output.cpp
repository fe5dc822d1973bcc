// What a tool that prints without end costs the app: its output passes through the runner while
// only a tail is held. Reports the peak resident size of this process beside the bytes read.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>

#include "export/ProcessToolRunner.h"

namespace {

// 1 GiB of 32-byte lines, on standard error as ffmpeg writes its diagnostics, or standard output.
std::string flood(bool toError) {
    return std::string("yes 'time=00:00:01.00 bitrate=N/A' | head -c 1073741824") +
           (toError ? " >&2" : "");
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_StartedRunOfAGibibyte(benchmark::State& state) {
    exporting::ProcessToolRunner runner;
    const bool toError = state.range(0) != 0;
    std::size_t read = 0;
    std::size_t tail = 0;
    for (auto _ : state) {
        QEventLoop loop;
        auto run = runner.start({"/bin/sh",
                                 {"-c", flood(toError)},
                                 {},
                                 [&](const std::string& chunk) { read += chunk.size(); }},
                                [&](const exporting::ToolResult& result) {
                                    tail = result.output.size();
                                    loop.quit();
                                });
        loop.exec();
    }
    state.counters["stderr_MiB_read"] = static_cast<double>(read) / (1024.0 * 1024.0);
    state.counters["tail_bytes"] = static_cast<double>(tail);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_StartedRunOfAGibibyte)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BlockingRunOfAGibibyte(benchmark::State& state) {
    exporting::ProcessToolRunner runner;
    std::size_t tail = 0;
    for (auto _ : state) {
        tail = runner.run("/bin/sh", {"-c", flood(true)}).output.size();
    }
    state.counters["tail_bytes"] = static_cast<double>(tail);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_BlockingRunOfAGibibyte)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
