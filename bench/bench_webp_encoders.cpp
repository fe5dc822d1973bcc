// The two WebP encoders side by side on the same 300 frames of three 1080p scenes: img2webp over
// PNG frame files (the app's default WebP export) and the built-in encoder reading the recording
// in memory, lossless and lossy. Wall, CPU, size, and the PSNR of each file's frames against the
// source. Run it through bench/webp_encoders.sh, which pins it to two cores. Figures only.
#include <sys/resource.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "export/ProcessToolRunner.h"
#include "export/WebpExportPlan.h"
#include "framestore/FrameFiles.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/RecordingFrameSource.h"
#include "platform/desktop/ToolLookup.h"
#include "platform/desktop/UsableCores.h"
#include "recording/CompressedFrameList.h"
#include "trim/EditList.h"
#include "webpencoder/WebpEncoder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kRate = 30;
constexpr int kPhotoX = 1060, kPhotoY = 140, kPhotoWidth = 760, kPhotoHeight = 350;

// The GIF benchmark's photo-like area: a smoothly coloured Mandelbrot view with a little grain.
benchcontent::Canvas photoArea() {
    benchcontent::Canvas canvas(kPhotoWidth, kPhotoHeight, 0xFF000000);
    std::mt19937 grain(11);
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double cr = -0.7453 + (x - kPhotoWidth / 2.0) * 0.00012;
            const double ci = 0.1127 + (y - kPhotoHeight / 2.0) * 0.00012;
            double zr = 0, zi = 0;
            int n = 0;
            for (; n < 400 && zr * zr + zi * zi < 64; ++n) {
                const double t = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = t;
            }
            double v = n >= 400 ? 0 : n + 1 - std::log2(std::log2(zr * zr + zi * zi) / 2);
            const double s = v * 0.05;
            const int noise = int(grain() % 7) - 3;
            auto channel = [&](double phase) {
                return std::uint32_t(std::clamp(
                    int(127.5 + 127.5 * std::sin(s + phase)) * (n >= 400 ? 0 : 1) + noise, 0, 255));
            };
            const std::uint32_t pixel =
                0xFF000000u | channel(0.0) << 16 | channel(2.1) << 8 | channel(4.2);
            std::memcpy(canvas.at(x, y), &pixel, 4);
        }
    }
    return canvas;
}

struct Scene {
    const char* name;
    std::function<platform::Image(int)> frame;
};

std::vector<Scene> scenes() {
    static const benchcontent::Canvas photo = photoArea();
    return {
        {"screencast with a photo area (GIF benchmark)",
         [](int i) {
             platform::Image screen = benchcontent::screencast().frame(i);
             benchcontent::Canvas canvas(benchcontent::kWidth, benchcontent::kHeight, 0);
             std::memcpy(canvas.pixels.data(), screen.bits(), canvas.pixels.size());
             canvas.blit(photo, kPhotoX, kPhotoY);
             return platform::Image::fromBgra(canvas.width, canvas.height, canvas.width * 4,
                                              std::move(canvas.pixels));
         }},
        {"screencast", [](int i) { return benchcontent::screencast().frame(i); }},
        {"still photo with a clock", [](int i) { return benchcontent::photoScene().frame(i); }},
    };
}

struct Usage {
    double wall = 0;
    double cpu = 0;
};

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <typename Work>
Usage measure(Work work) {
    const double self = cpuSeconds(RUSAGE_SELF);
    const double children = cpuSeconds(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    work();
    Usage usage;
    usage.wall = std::chrono::duration<double>(Clock::now() - start).count();
    usage.cpu = cpuSeconds(RUSAGE_SELF) - self + cpuSeconds(RUSAGE_CHILDREN) - children;
    return usage;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Fidelity {
    int frames = 0;
    double psnr = 0;  // over all frames; inf when every pixel is equal
};

// Where source frame i ends, in the milliseconds both encoders round to.
int sourceEndMs(int i) {
    return int(std::lround((i + 1) * 1000.0 / kRate));
}

// Each source frame against the canvas the file shows during it.
Fidelity fidelity(const std::vector<std::uint8_t>& file, const Scene& scene) {
    WebPData data{file.data(), file.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    Fidelity result;
    if (!decoder) {
        return result;
    }
    double squared = 0;
    std::size_t samples = 0;
    int shown = 0;
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    int sourceFrame = 0;
    while (WebPAnimDecoderGetNext(decoder, &canvas, &timestamp)) {
        ++result.frames;
        // The frames this canvas shows until its end time.
        for (; sourceFrame < kFrames && sourceEndMs(sourceFrame) <= timestamp; ++sourceFrame) {
            const platform::Image source = scene.frame(sourceFrame);
            const std::uint8_t* bits = source.bits();
            for (std::size_t i = 0; i < std::size_t(source.pixelWidth()) * source.pixelHeight() * 4;
                 ++i) {
                if (i % 4 == 3) {
                    continue;
                }
                const double d = double(bits[i]) - canvas[i];
                squared += d * d;
                ++samples;
            }
            ++shown;
        }
    }
    WebPAnimDecoderDelete(decoder);
    const double mse = samples ? squared / samples : 0;
    result.psnr = mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
    return result;
}

struct Row {
    std::string name;
    Usage usage;
    std::uintmax_t bytes = 0;
    Fidelity fidelity;
};

Row img2webp(const fs::path& root, const std::string& tool, bool lossless) {
    const fs::path output = root / (lossless ? "img2webp-lossless.webp" : "img2webp-lossy.webp");
    std::vector<std::string> arguments{"-loop", "0", lossless ? "-lossless" : "-lossy"};
    if (!lossless) {
        arguments.insert(arguments.end(), {"-q", "75"});
    }
    // The frames' own durations, as the app passes them: a "-d" where the duration changes.
    int duration = 0;
    for (int i = 0; i < kFrames; ++i) {
        const int own = sourceEndMs(i) - (i > 0 ? sourceEndMs(i - 1) : 0);
        if (own != duration) {
            arguments.insert(arguments.end(), {"-d", std::to_string(own)});
            duration = own;
        }
        arguments.push_back((root / "frames" / framestore::frameFileName(i)).string());
    }
    arguments.insert(arguments.end(), {"-o", output.string()});
    exporting::ProcessToolRunner runner;
    exporting::ToolResult result;
    const Usage usage = measure([&] { result = runner.run(tool, arguments); });
    if (!result.succeeded()) {
        std::fprintf(stderr, "img2webp failed: %s\n", result.output.substr(0, 2000).c_str());
    }
    return {lossless ? "img2webp -lossless (files)" : "img2webp -lossy -q 75 (files)",
            usage,
            fs::exists(output) ? fs::file_size(output) : 0,
            {}};
}

Row builtIn(const fs::path& root, const gifencoder::FrameSource& source, bool lossless,
            int threads) {
    webpencoder::WebpEncodeOptions options;
    options.width = benchcontent::kWidth;
    options.height = benchcontent::kHeight;
    options.lossless = lossless;
    options.quality = 75;
    options.threads = threads;
    const std::string tag =
        std::string(lossless ? "lossless" : "lossy") + "-" + std::to_string(threads);
    const fs::path output = root / ("built-in-" + tag + ".webp");
    webpencoder::WebpEncodeResult result;
    const Usage usage = measure(
        [&] { result = webpencoder::writeWebp(source, options, output.string(), {}, nullptr); });
    if (!result.written()) {
        std::fprintf(stderr, "built-in failed: %s\n", result.detail.c_str());
    }
    std::string name = lossless ? "built-in lossless (memory)" : "built-in lossy q75 (memory)";
    if (threads == 1) {
        name += ", 1 thread";
    }
    return {name, usage, fs::exists(output) ? fs::file_size(output) : 0, {}};
}

void printTable(const Scene& scene, const std::vector<Row>& rows) {
    std::printf("\n%s: %d frames of %dx%d at %d fps, %d usable cores\n", scene.name, kFrames,
                benchcontent::kWidth, benchcontent::kHeight, kRate, platform::usableCoreCount());
    std::printf("%-32s %8s %8s %10s %8s %7s\n", "encoder", "wall s", "CPU s", "bytes", "PSNR",
                "frames");
    for (const Row& row : rows) {
        std::printf("%-32s %8.2f %8.2f %10ju %8.2f %7d\n", row.name.c_str(), row.usage.wall,
                    row.usage.cpu, row.bytes, row.fidelity.psnr, row.fidelity.frames);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::string tool =
        platform::findTool("img2webp", {}, qEnvironmentVariable("PATH").toStdString());
    if (tool.empty()) {
        std::fprintf(stderr, "img2webp is not installed\n");
        return 1;
    }
    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vantelo-webp-bench";
    // "--built-in-only" after the folder skips img2webp, for tuning.
    const bool builtInOnly = argc > 2 && std::string(argv[2]) == "--built-in-only";
    for (const Scene& scene : scenes()) {
        fs::remove_all(root);
        fs::create_directories(root / "frames");
        std::fprintf(stderr, "making %d frames of %s...\n", kFrames, scene.name);
        recording::CompressedFrameList recording;
        framestore::PngEncoder encoder;
        for (int i = 0; i < kFrames; ++i) {
            platform::Image frame = scene.frame(i);
            recording.append(frame);
            if (!builtInOnly) {
                framestore::saveImage(
                    frame, (root / "frames" / framestore::frameFileName(i)).string(), encoder);
            }
        }
        recording.waitUntilPacked();
        const gifencoder::RecordingFrameSource source(recording,
                                                      trim::recordedFrames(kFrames, kRate));
        std::vector<Row> rows;
        std::vector<fs::path> files;
        for (bool lossless : {true, false}) {
            if (!builtInOnly) {
                rows.push_back(img2webp(root, tool, lossless));
                files.push_back(root /
                                (lossless ? "img2webp-lossless.webp" : "img2webp-lossy.webp"));
            }
            rows.push_back(builtIn(root, source, lossless, 0));
            files.push_back(
                root / (std::string("built-in-") + (lossless ? "lossless" : "lossy") + "-0.webp"));
        }
        rows.push_back(builtIn(root, source, true, 1));
        files.push_back(root / "built-in-lossless-1.webp");
        std::fprintf(stderr, "comparing with the source...\n");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].fidelity = fidelity(readFile(files[i]), scene);
        }
        printTable(scene, rows);
    }
    return 0;
}
