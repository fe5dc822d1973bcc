// The capture tick's X11 work without the preview: the window list, our own windows left out,
// the composed grab, 60 times a second as the app does it, the frame before held as the app holds
// it. Runs on $DISPLAY (bench/capture_tick_vs_x11grab.sh starts it beside the clients) with a
// 720 x 560 window of class "Vantelo" of its own over them. With XVFB_PID set it also reports the
// X server's CPU time a tick, read from /proc. Side by side: the pointer drawn in or not, on a
// still screen, and with the pointer moving while a window (1) or the whole background (2)
// redraws every tick.
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include "platform/x11/X11ScreenSource.h"
#include "recording/OwnWindowFilter.h"
#include "recording/WindowEntries.h"
#include "recording/WindowIdList.h"

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// utime + stime of the X server, in seconds; 0 when unknown.
double serverCpuSeconds() {
    const char* pid = std::getenv("XVFB_PID");
    if (!pid || !*pid) {
        return 0.0;
    }
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) {
        return 0.0;
    }
    // After the name: the state (field 3), then numbers; utime and stime are fields 14 and 15.
    std::istringstream fields(line.substr(afterName + 2));
    std::string skip;
    for (int index = 3; index < 14; ++index) {
        fields >> skip;
    }
    unsigned long long utime = 0, stime = 0;
    fields >> utime >> stime;
    return double(utime + stime) / sysconf(_SC_CLK_TCK);
}

struct OwnWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_window_t busy = 0;  // someone else's window, redrawn each tick in the busy scene

    bool open() {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            return false;
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t values[] = {0xd0d0d0};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 300, 420, 720,
                          560, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        const char wmClass[] = "vantelo\0Vantelo";
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                            XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
        xcb_map_window(connection, window);
        root = screen->root;
        busy = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, busy, screen->root, 1100, 100, 300, 200,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          values);
        xcb_map_window(connection, busy);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return true;
    }
    // A new colour in the busy window (or the whole background) and the pointer one pixel on.
    void change(int tick, bool everywhere) {
        const std::uint32_t colour = 0x102030u + static_cast<std::uint32_t>(tick % 200);
        const xcb_window_t painted = everywhere ? root : busy;
        xcb_change_window_attributes(connection, painted, XCB_CW_BACK_PIXEL, &colour);
        xcb_clear_area(connection, 0, painted, 0, 0, 0, 0);
        xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0,
                         static_cast<std::int16_t>(800 + tick % 300), 500);
        xcb_flush(connection);
    }
    ~OwnWindow() {
        if (connection) {
            xcb_disconnect(connection);
        }
    }
};

std::vector<std::uint32_t> idsWithoutOwn(platform::X11ScreenSource& source) {
    const auto data = recording::collectWindowEntries(source.windowList());
    return recording::newWindowListFromSelection(recording::windowsMinusOwn(*data->outputArray));
}

void BM_CaptureTickWithoutPreview(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    static OwnWindow own;
    static const bool opened = own.open();
    const bool pointer = state.range(0) != 0;
    const std::int64_t scene = state.range(1);  // 0 still, 1 one window, 2 the background
    platform::X11ScreenSource source("");
    source.setShowsPointer(pointer);
    if (!opened || !source.unavailableReason().empty()) {
        state.SkipWithError("no X server");
        return;
    }
    const std::size_t leftOut = source.windowList().size() - idsWithoutOwn(source).size();
    const double client0 = processCpuSeconds();
    const double server0 = serverCpuSeconds();
    platform::Image previous;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    int tick = 0;
    for (auto _ : state) {
        if (scene != 0) {
            own.change(tick++, scene == 2);
        }
        const std::vector<std::uint32_t> ids = idsWithoutOwn(source);
        platform::Image image = source.composedImage({ids.begin(), ids.end()});
        benchmark::DoNotOptimize(image.bits());
        previous = std::move(image);
        next.tv_nsec += 1'000'000'000 / 60;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["client_cpu_ms"] = (processCpuSeconds() - client0) * 1000 / n;
    state.counters["server_cpu_ms"] = (serverCpuSeconds() - server0) * 1000 / n;
    state.counters["windows_left_out"] = static_cast<double>(leftOut);
}
BENCHMARK(BM_CaptureTickWithoutPreview)
    ->ArgNames({"pointer", "scene"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
