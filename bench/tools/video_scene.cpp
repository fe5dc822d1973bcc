// A full-screen test video at exactly 60 frames a second, as a steady scene for the capture
// benchmarks: a window of class "VideoScene" at 0,0 shows frame i of a loop at tick i, put from
// MIT-SHM with a round trip after each put, as a player keeps in step with the server. The frames
// are drawn before the window maps (gradients, scrolling bars, a zone plate, moving shapes, grain:
// every frame differs from the one before all over the screen), or read from a file of raw BGRA
// frames, as ffmpeg writes with -pix_fmt bgra -f rawvideo, so that other test videos can be shown
// as steadily. If a tick is missed, the frame of the current tick follows; no catching up. On
// SIGTERM or SIGINT it says on stderr how many frames it put and how many ticks it missed.
//
// Usage: video_scene [WIDTHxHEIGHT [FRAMES]]  (default: the screen's size; as many frames, up to
//        60, as fit in 512 MiB)
//        video_scene --raw FILE WIDTHxHEIGHT  (the file's whole frames, capped as above; a
//        partial frame at its end is left out)
#include <signal.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

volatile sig_atomic_t stopRequested = 0;
void requestStop(int) {
    stopRequested = 1;
}

std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

std::uint8_t clampByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

struct Colour {
    float r, g, b;
};

// Frame `index` of `count` into `pixels` (x8r8g8b8). Every motion is periodic over the loop, so
// the last frame runs into the first without a jump.
void drawFrame(std::uint32_t* pixels, int width, int height, int index, int count) {
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    const float phase = static_cast<float>(index) / static_cast<float>(count);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The background's three channels vary along x, y and the diagonal; tables per frame keep
    // the sines out of the pixel loop. Below it: a band of rising frequencies, then colour bars.
    std::vector<float> red(width), burst(width), green(height), blue(width + height);
    for (int x = 0; x < width; ++x) {
        red[x] = 128 + 90 * std::sin(tau * (x / w + phase));
        burst[x] = 128 + 100 * std::sin(tau * (x * x / (w * 6) - 2 * phase));
    }
    for (int y = 0; y < height; ++y) {
        green[y] = 128 + 90 * std::sin(tau * (y / h - phase));
    }
    for (int d = 0; d < width + height; ++d) {
        blue[d] = 128 + 90 * std::sin(tau * (d / (w + h) + 2 * phase));
    }
    constexpr Colour bars[] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                               {191, 0, 191},   {191, 0, 0},   {0, 0, 191},   {16, 16, 16}};
    const int barsTop = height * 7 / 8, burstTop = height * 3 / 4;
    const int barShift = static_cast<int>(phase * w);
    // Three discs on Lissajous paths over the upper part, a square of fine checks crossing it.
    struct Disc {
        float x, y, radius;
        Colour colour;
    };
    const float radius = h / 10;
    const Disc discs[] = {{w / 2 + w * 0.35f * std::sin(tau * phase),
                           h * 0.37f + h * 0.25f * std::sin(2 * tau * phase),
                           radius,
                           {230, 60, 40}},
                          {w / 2 + w * 0.30f * std::cos(tau * phase),
                           h * 0.37f + h * 0.22f * std::sin(tau * phase),
                           radius * 0.8f,
                           {40, 200, 80}},
                          {w / 2 - w * 0.25f * std::sin(2 * tau * phase),
                           h * 0.37f - h * 0.2f * std::cos(tau * phase),
                           radius * 1.2f,
                           {50, 90, 230}}};
    const int side = height / 5;
    const int squareX = static_cast<int>(phase * (w + side)) - side, squareY = height / 10;
    // A zone plate in the middle: rings that reach near the pixel pitch at its edge.
    const float plateX = w / 2, plateY = h * 0.37f, plateRadius = h / 5;
    const float plateK = 0.4f * std::numbers::pi_v<float> / plateRadius;

    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
        const float fy = static_cast<float>(y);
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x);
            Colour c;
            if (y >= barsTop) {
                c = bars[((x + barShift) * 8 / width) % 8];
            } else if (y >= burstTop) {
                c = {burst[x], burst[x], burst[x]};
            } else {
                c = {red[x], green[y], blue[x + y]};
                const float px = fx - plateX, py = fy - plateY;
                const float r2 = px * px + py * py;
                if (r2 < plateRadius * plateRadius) {
                    const float v = 128 + 110 * std::cos(plateK * r2 - 3 * tau * phase);
                    c = {v, v, v};
                }
                for (const Disc& disc : discs) {
                    const float dx = fx - disc.x, dy = fy - disc.y;
                    if (std::abs(dx) < disc.radius + 1 && std::abs(dy) < disc.radius + 1) {
                        // A soft edge a pixel wide, so the discs move smoothly.
                        const float a =
                            std::clamp(disc.radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                        c = {c.r + a * (disc.colour.r - c.r), c.g + a * (disc.colour.g - c.g),
                             c.b + a * (disc.colour.b - c.b)};
                    }
                }
                if (x >= squareX && x < squareX + side && y >= squareY && y < squareY + side) {
                    const float v = (((x - squareX) / 3 + (y - squareY) / 3) & 1) ? 235 : 20;
                    c = {v, v, v};
                }
            }
            // Grain, new in every frame.
            const std::uint32_t seed = (std::uint32_t(index) * height + y) * width + x;
            const float grain = static_cast<float>(hash(seed) & 3) - 1.5f;
            row[x] = std::uint32_t{clampByte(c.r + grain)} << 16 |
                     std::uint32_t{clampByte(c.g + grain)} << 8 | clampByte(c.b + grain);
        }
    }
}

timespec addNanoseconds(timespec t, std::int64_t ns) {
    const std::int64_t total = t.tv_nsec + ns;
    t.tv_sec += total / 1'000'000'000;
    t.tv_nsec = total % 1'000'000'000;
    return t;
}

std::int64_t nanosecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1'000'000'000LL + (now.tv_nsec - start.tv_nsec);
}

int fail(const char* what) {
    std::fprintf(stderr, "video_scene: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        return fail("cannot open the display");
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen->root_depth != 24) {
        return fail("the screen is not 24 bits deep");
    }
    // --raw takes the file and the size, nothing more.
    const bool raw = argc > 1 && std::string_view(argv[1]) == "--raw";
    if (raw && argc != 4) {
        return fail("usage: video_scene --raw FILE WIDTHxHEIGHT");
    }
    const char* const sizeArgument = raw ? argv[3] : argc > 1 ? argv[1] : nullptr;
    int width = screen->width_in_pixels, height = screen->height_in_pixels;
    if (sizeArgument && (std::sscanf(sizeArgument, "%dx%d", &width, &height) != 2 || width < 16 ||
                         height < 16 || width > 32767 || height > 32767)) {
        return fail("the size is WIDTHxHEIGHT");
    }
    const std::size_t frameBytes = static_cast<std::size_t>(width) * height * 4;
    int count = static_cast<int>(std::clamp<std::size_t>((512u << 20) / frameBytes, 2, 60));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        raw ? std::fopen(argv[2], "rb") : nullptr, std::fclose);
    if (raw) {
        struct stat info {};
        if (!file || fstat(fileno(file.get()), &info) != 0) {
            return fail("cannot open the raw frames");
        }
        count = static_cast<int>(
            std::min<std::size_t>(count, static_cast<std::size_t>(info.st_size) / frameBytes));
    } else if (argc > 2) {
        count = std::atoi(argv[2]);
    }
    if (count < 2) {
        return fail("at least two frames");
    }

    // One segment for the whole loop, removed at once so that it goes with us however we end.
    const int shmId = shmget(IPC_PRIVATE, frameBytes * count, IPC_CREAT | 0600);
    if (shmId < 0) {
        return fail("no shared memory for the frames");
    }
    void* memory = shmat(shmId, nullptr, 0);
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_shm_attach_checked(connection, segment, shmId, /*read_only=*/1));
    shmctl(shmId, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1) || error) {
        std::free(error);
        return fail("the server cannot attach the frames' shared memory");
    }
    auto* frames = static_cast<std::uint32_t*>(memory);
    if (raw) {
        // BGRA bytes are x8r8g8b8 on a little-endian machine; the server ignores the alpha byte.
        if (std::fread(frames, frameBytes, count, file.get()) != static_cast<std::size_t>(count)) {
            return fail("cannot read the raw frames");
        }
    } else {
        for (int i = 0; i < count; ++i) {
            drawFrame(frames + frameBytes / 4 * i, width, height, i, count);
        }
    }
    // Each frame put once off screen first, so that the server has touched all of the segment
    // before the clock starts.
    const xcb_pixmap_t scratch = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, scratch, screen->root, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, scratch, 0, nullptr);
    // A put and a round trip, so that we keep in step with the server as a player does.
    const auto putFrame = [&](xcb_drawable_t target, int index) {
        xcb_shm_put_image(connection, target, gc, width, height, 0, 0, width, height, 0, 0,
                          screen->root_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment,
                          frameBytes * index);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return !xcb_connection_has_error(connection);
    };
    for (int i = 0; i < count; ++i) {
        putFrame(scratch, i);
    }
    xcb_free_pixmap(connection, scratch);

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXMAP,
                      values);
    const char name[] = "video_scene";
    const char wmClass[] = "video_scene\0VideoScene";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof name - 1, name);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    xcb_map_window(connection, window);

    struct sigaction action {};
    action.sa_handler = requestStop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    std::int64_t tick = 0, put = 0, missed = 0;
    while (!stopRequested) {
        if (!putFrame(window, static_cast<int>(tick % count))) {
            return fail("the display went away");
        }
        ++put;
        const timespec due = addNanoseconds(start, (tick + 1) * 1'000'000'000 / 60);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
        const std::int64_t now = nanosecondsSince(start) * 60 / 1'000'000'000;
        missed += std::max<std::int64_t>(0, now - tick - 1);
        tick = std::max(now, tick + 1);
    }
    std::fprintf(stderr, "video_scene: %lld frames put over %lld ticks, %lld ticks missed\n",
                 static_cast<long long>(put), static_cast<long long>(tick),
                 static_cast<long long>(missed));
    xcb_shm_detach(connection, segment);
    xcb_disconnect(connection);
    shmdt(memory);
    return 0;
}
