// Time of one grab at 1920x1080 with the whole screen changed before it (a full-screen window
// repainted), with one 800x600 window changed, and with nothing changed; each with nothing left
// out and leaving out one 600x400 window. Uses $DISPLAY, or a private Xvfb on :45 when DISPLAY
// is unset.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include "platform/x11/X11ScreenSource.h"

extern char** environ;

namespace {

struct Server {
    pid_t xvfb = 0;
    xcb_connection_t* client = nullptr;
    std::string display;
    std::uint64_t leftOut = 0;
    std::vector<xcb_window_t> windows;

    bool start() {
        const char* existing = std::getenv("DISPLAY");
        display = existing && *existing ? existing : ":45";
        if (!existing || !*existing) {
            const char* argv[] = {"Xvfb",      ":45", "-screen",  "0",    "1920x1080x24",
                                  "-nolisten", "tcp", "-noreset", nullptr};
            if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) !=
                0) {
                return false;
            }
        }
        for (int attempt = 0; attempt < 200; ++attempt) {
            client = xcb_connect(display.c_str(), nullptr);
            if (!xcb_connection_has_error(client)) {
                break;
            }
            xcb_disconnect(client);
            client = nullptr;
            usleep(25000);
        }
        if (!client) {
            return false;
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
        // A desktop of a few windows, the one left out in the middle of the stack.
        const struct {
            int x, y, w, h;
            std::uint32_t colour;
        } windows[] = {{0, 0, 1920, 1080, 0x203040},
                       {100, 100, 900, 700, 0xc0c0c0},
                       {600, 300, 600, 400, 0xff8000},
                       {1000, 200, 800, 600, 0x4080ff}};
        for (const auto& wanted : windows) {
            const xcb_window_t window = xcb_generate_id(client);
            const std::uint32_t values[] = {wanted.colour, 1};
            xcb_create_window(client, XCB_COPY_FROM_PARENT, window, screen->root, wanted.x,
                              wanted.y, wanted.w, wanted.h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                              values);
            xcb_map_window(client, window);
            this->windows.push_back(window);
            if (wanted.colour == 0xff8000) {
                leftOut = window;
            }
        }
        std::free(xcb_get_input_focus_reply(client, xcb_get_input_focus(client), nullptr));
        return true;
    }

    ~Server() {
        if (client) {
            xcb_disconnect(client);
        }
        if (xvfb) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    }
};

Server& server() {
    static Server instance;
    static const bool started = instance.start();
    (void)started;
    return instance;
}

enum class Change { WholeScreen, OneWindow, Nothing };

// Repaints a window in another colour and waits until the server has done so.
void repaint(Server& s, xcb_window_t window, std::uint32_t colour) {
    xcb_change_window_attributes(s.client, window, XCB_CW_BACK_PIXEL, &colour);
    xcb_clear_area(s.client, 0, window, 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(s.client, xcb_get_input_focus(s.client), nullptr));
}

void grab(benchmark::State& state, bool leaveOneOut, Change change) {
    Server& s = server();
    if (!s.client) {
        state.SkipWithError("no X server (Xvfb missing?)");
        return;
    }
    platform::X11ScreenSource source(s.display);
    if (!source.unavailableReason().empty()) {
        state.SkipWithError(source.unavailableReason().key.c_str());
        return;
    }
    std::vector<std::uint64_t> numbers;
    for (const platform::WindowInfo& info : source.windowList()) {
        if (!leaveOneOut || info.number != s.leftOut) {
            numbers.push_back(info.number);
        }
    }
    platform::Image previous;  // held as the app holds the frame on show
    std::uint32_t colour = 0x203040;
    for (auto _ : state) {
        if (change != Change::Nothing) {
            state.PauseTiming();
            colour ^= 0x0f0f0f;
            repaint(s, s.windows[change == Change::WholeScreen ? 0 : 3], colour);
            state.ResumeTiming();
        }
        platform::Image image = source.composedImage(numbers);
        benchmark::DoNotOptimize(image.bits());
        previous = std::move(image);
    }
    const platform::SizeF size = source.screenSize();
    state.SetLabel(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)) +
                   (source.usesSharedMemory() ? " shm" : " no-shm"));
}

void BM_WholeScreenChanged(benchmark::State& state) {
    grab(state, false, Change::WholeScreen);
}
void BM_WholeScreenChangedLeavingOut600x400(benchmark::State& state) {
    grab(state, true, Change::WholeScreen);
}
void BM_OneWindowChangedLeavingOut600x400(benchmark::State& state) {
    grab(state, true, Change::OneWindow);
}
void BM_NothingChangedLeavingOut600x400(benchmark::State& state) {
    grab(state, true, Change::Nothing);
}

BENCHMARK(BM_WholeScreenChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeScreenChangedLeavingOut600x400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneWindowChangedLeavingOut600x400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NothingChangedLeavingOut600x400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
