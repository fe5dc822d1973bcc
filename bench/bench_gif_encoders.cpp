// The GIF exports side by side on the same 300 screencast frames with a photo-like area: the
// three ffmpeg runs the app makes, the best single ffmpeg command, and the built-in encoder
// (reading the recording in memory or the frame files; packed tightly or each frame as quantised;
// lossless or at a lower quality). Wall, CPU, size, what gifsicle -O3 still takes off, and
// PSNR/SSIM against the source frames. Run it through bench/gif_encoders.sh, which pins it to two
// cores.
// Figures only.
#include <stdlib.h>
#include <sys/resource.h>

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "export/ExportPaths.h"
#include "export/GifExportPlan.h"
#include "export/ProcessToolRunner.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/GifEncoder.h"
#include "gifencoder/PngFrameSource.h"
#include "gifencoder/RecordingFrameSource.h"
#include "platform/desktop/ToolLookup.h"
#include "platform/desktop/UsableCores.h"
#include "recording/CompressedFrameList.h"
#include "trim/EditList.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kRate = 30;
// The photo-like area, inside the right-hand window, above the dragged window's path.
constexpr int kPhotoX = 1060, kPhotoY = 140, kPhotoWidth = 760, kPhotoHeight = 350;

// A smoothly coloured Mandelbrot view with a little grain: gradients and fine detail, like a
// photo, that a small shared palette posterises.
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

platform::Image sourceFrame(int i, const benchcontent::Canvas& photo) {
    platform::Image screen = benchcontent::screencast().frame(i);
    benchcontent::Canvas canvas(benchcontent::kWidth, benchcontent::kHeight, 0);
    std::memcpy(canvas.pixels.data(), screen.bits(), canvas.pixels.size());
    canvas.blit(photo, kPhotoX, kPhotoY);
    return platform::Image::fromBgra(canvas.width, canvas.height, canvas.width * 4,
                                     std::move(canvas.pixels));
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

std::string ffmpegPath() {
    return platform::findTool("ffmpeg", {}, qEnvironmentVariable("PATH").toStdString());
}

bool runFfmpeg(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    exporting::ProcessToolRunner runner;
    exporting::ToolResult result = runner.run(ffmpegPath(), arguments);
    if (output) {
        *output = result.output;
    }
    if (!result.succeeded()) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", result.output.substr(0, 2000).c_str());
    }
    return result.succeeded();
}

struct Quality {
    double psnr = 0;
    double ssim = 0;
    long frames = 0;
};

// Both streams numbered frame by frame, so a GIF's rounded delays do not shift the pairing. At
// a smaller size the source is shrunk with the filter the app's ffmpeg runs use.
Quality quality(const std::string& gif, const std::string& sourcePattern, int width, int height) {
    const std::string size = std::to_string(width) + ":" + std::to_string(height);
    std::string output;
    const std::string numbered = "settb=1/" + std::to_string(kRate) + ",setpts=N";
    runFfmpeg({"-nostats", "-i", gif, "-f", "image2", "-framerate", std::to_string(kRate), "-i",
               sourcePattern, "-lavfi",
               "[0:v]" + numbered + ",format=rgb24,split[g1][g2];[1:v]" + numbered + ",scale=" +
                   size + ":flags=lanczos,format=rgb24,split[s1][s2];[g1][s1]psnr;[g2][s2]ssim",
               "-f", "null", "-"},
              &output);
    Quality q;
    std::smatch match;
    if (std::regex_search(output, match, std::regex(R"(PSNR r:.* average:([0-9.inf]+))"))) {
        q.psnr = std::stod(match[1]);
    }
    if (std::regex_search(output, match, std::regex(R"(SSIM R:.* All:([0-9.]+))"))) {
        q.ssim = std::stod(match[1]);
    }
    if (std::regex_search(output, match, std::regex(R"(frame=\s*([0-9]+))"))) {
        q.frames = std::stol(match[1]);
    }
    return q;
}

struct Row {
    std::string name;
    std::string gif;
    Usage usage;
    std::uintmax_t bytes = 0;
    Quality quality;
    std::uintmax_t optimisedBytes = 0;  // after gifsicle -O3; 0 when not run
};

std::string gifsiclePath() {
    return platform::findTool("gifsicle", {}, qEnvironmentVariable("PATH").toStdString());
}

// What gifsicle -O3 makes of a GIF without changing a pixel; 0 when gifsicle is missing.
std::uintmax_t gifsicleBytes(const std::string& gif) {
    if (gifsiclePath().empty()) {
        return 0;
    }
    const std::string optimised = gif + ".O3.gif";
    exporting::ProcessToolRunner runner;
    exporting::ToolResult result = runner.run(gifsiclePath(), {"-O3", gif, "-o", optimised});
    if (!result.succeeded()) {
        std::fprintf(stderr, "gifsicle failed: %s\n", result.output.substr(0, 2000).c_str());
        return 0;
    }
    return fs::file_size(optimised);
}

// The app's three runs, with the GIF rate set from the recording.
Row threeRuns(const fs::path& root, const fs::path& exportFolder, const fs::path& paletteFolder,
              int width, int height) {
    const std::string gif = (root / ("three-runs-" + std::to_string(width) + ".gif")).string();
    fs::remove(paletteFolder / "output.mp4");
    fs::remove(paletteFolder / "palette.png");
    fs::remove(exportFolder / "output.gif");
    const Usage usage = measure([&] {
        runFfmpeg(exporting::paletteClipArguments(paletteFolder.string()));
        runFfmpeg(exporting::paletteImageArguments(paletteFolder.string()));
        runFfmpeg(exporting::gifEncodeArguments(exportFolder.string(), paletteFolder.string(),
                                                kRate, {width, height}));
    });
    fs::rename(exportFolder / "output.gif", gif);
    return {"ffmpeg, three runs (the app's)", gif, usage, fs::file_size(gif), {}};
}

// A palette per run from the changed pixels only, and frames drawn as changed rectangles.
Row oneCommand(const fs::path& root, const std::string& sourcePattern, int width, int height) {
    const std::string gif = (root / ("one-command-" + std::to_string(width) + ".gif")).string();
    const Usage usage = measure([&] {
        runFfmpeg({"-f", "image2", "-framerate", std::to_string(kRate), "-i", sourcePattern,
                   "-filter_complex",
                   "[0:v]scale=" + std::to_string(width) + "x" + std::to_string(height) +
                       ":flags=lanczos,split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]"
                       "paletteuse=diff_mode=rectangle",
                   gif});
    });
    return {"ffmpeg, one command (diff)", gif, usage, fs::file_size(gif), {}};
}

void printTable(int width, int height, const std::vector<Row>& rows) {
    std::printf("\n%d frames of %dx%d at %d fps, GIF %dx%d, %d usable cores\n", kFrames,
                benchcontent::kWidth, benchcontent::kHeight, kRate, width, height,
                platform::usableCoreCount());
    std::printf("%-38s %8s %8s %10s %10s %6s %8s %8s %7s\n", "encoder", "wall s", "CPU s", "bytes",
                "-O3 bytes", "-O3 %", "PSNR", "SSIM", "frames");
    for (const Row& row : rows) {
        const double off =
            row.optimisedBytes ? 100.0 * (1.0 - double(row.optimisedBytes) / row.bytes) : 0.0;
        std::printf("%-38s %8.2f %8.2f %10ju %10ju %6.1f %8.2f %8.4f %7ld\n", row.name.c_str(),
                    row.usage.wall, row.usage.cpu, row.bytes, row.optimisedBytes, off,
                    row.quality.psnr, row.quality.ssim, row.quality.frames);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (ffmpegPath().empty()) {
        std::fprintf(stderr, "ffmpeg is not installed\n");
        return 1;
    }
    // "--built-in-only" after the folder skips the ffmpeg exports, for tuning; a width after that
    // runs that size only.
    const bool builtInOnly = argc > 2 && std::string(argv[2]) == "--built-in-only";
    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vantelo-gif-bench";
    fs::remove_all(root);
    const fs::path exportFolder = root / "export";
    const fs::path paletteFolder = root / "palette";
    fs::create_directories(exportFolder);
    fs::create_directories(paletteFolder);

    // The recording in memory and the export's frame copies, as the app holds them at export.
    std::fprintf(stderr, "making %d frames...\n", kFrames);
    const benchcontent::Canvas photo = photoArea();
    recording::CompressedFrameList recording;
    framestore::PngEncoder encoder;
    std::vector<std::string> framePaths;
    for (int i = 0; i < kFrames; ++i) {
        platform::Image frame = sourceFrame(i, photo);
        recording.append(frame);
        framePaths.push_back(exporting::exportImagePath(exportFolder.string(), i));
        framestore::saveImage(frame, framePaths.back(), encoder);
        if (i < int(exporting::kPaletteSampleFrames)) {
            framestore::saveImage(frame, exporting::exportImagePath(paletteFolder.string(), i),
                                  encoder);
        }
    }
    recording.waitUntilPacked();
    const std::string sourcePattern = exporting::imageSequencePattern(exportFolder.string());

    struct Size {
        int width, height;
    };
    const int onlyWidth = argc > 3 ? std::atoi(argv[3]) : 0;
    for (Size size : {Size{1920, 1080}, Size{960, 540}}) {
        if (onlyWidth && size.width != onlyWidth) {
            continue;
        }
        const std::string tag = std::to_string(size.width);
        std::vector<Row> rows;
        std::vector<std::string> gifs;

        if (!builtInOnly) {
            rows.push_back(threeRuns(root, exportFolder, paletteFolder, size.width, size.height));
            gifs.push_back(rows.back().gif);
            rows.push_back(oneCommand(root, sourcePattern, size.width, size.height));
            gifs.push_back(rows.back().gif);
        }

        gifencoder::GifEncodeOptions options;
        options.width = size.width;
        options.height = size.height;
        const trim::TimelineFrames timeline = trim::recordedFrames(kFrames, kRate);
        std::vector<std::chrono::microseconds> durations;
        for (const trim::TimelineFrame& frame : timeline) {
            durations.push_back(frame.duration);
        }
        const gifencoder::RecordingFrameSource fromMemory(recording, timeline);
        const gifencoder::PngFrameSource fromFiles(framePaths, durations);
        struct Variant {
            const char* name;
            const gifencoder::FrameSource* source;
            bool dither;
            int quality = 100;
            bool packed = true;
        };
        for (Variant v :
             {Variant{"built-in, recording in memory", &fromMemory, true},
              Variant{"built-in, frame files", &fromFiles, true},
              Variant{"built-in, in memory, no dither", &fromMemory, false},
              Variant{"built-in, frames as quantised", &fromMemory, true, 100, false},
              Variant{"built-in, no dither, as quantised", &fromMemory, false, 100, false},
              Variant{"built-in, quality 80", &fromMemory, true, 80},
              Variant{"built-in, quality 50", &fromMemory, true, 50}}) {
            if (builtInOnly && v.source == &fromFiles) {
                continue;
            }
            options.dither = v.dither;
            options.quality = v.quality;
            options.packTightly = v.packed;
            options.outputPath =
                (root / ("built-in-" + tag + "-" + std::to_string(gifs.size()) + ".gif")).string();
            gifencoder::GifEncodeResult result;
            const Usage usage =
                measure([&] { result = gifencoder::encodeGif(*v.source, options, {}, nullptr); });
            if (!result.written()) {
                std::fprintf(stderr, "built-in failed: %s\n", result.detail.c_str());
                return 1;
            }
            rows.push_back({v.name,
                            options.outputPath,
                            usage,
                            fs::file_size(options.outputPath),
                            {},
                            gifsicleBytes(options.outputPath)});
            gifs.push_back(options.outputPath);
        }

        std::fprintf(stderr, "measuring quality at %dx%d...\n", size.width, size.height);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].quality = quality(gifs[i], sourcePattern, size.width, size.height);
        }
        printTable(size.width, size.height, rows);

        if (builtInOnly) {
            continue;
        }
        // The photo area of frame 150: source | three runs | built-in, at the GIF's size.
        const double scale = double(size.width) / benchcontent::kWidth;
        const std::string crop = "crop=" + std::to_string(int(kPhotoWidth * scale)) + ":" +
                                 std::to_string(int(kPhotoHeight * scale)) + ":" +
                                 std::to_string(int(kPhotoX * scale)) + ":" +
                                 std::to_string(int(kPhotoY * scale));
        const std::string select = "select=eq(n\\,150),";
        const std::string cropPath = (root / ("photo-crop-" + tag + ".png")).string();
        runFfmpeg({"-y", "-f", "image2", "-framerate", std::to_string(kRate), "-i", sourcePattern,
                   "-i", gifs[0], "-i", gifs[2], "-filter_complex",
                   "[0:v]" + select + "scale=" + std::to_string(size.width) + ":" +
                       std::to_string(size.height) + ":flags=lanczos," + crop + "[s];[1:v]" +
                       select + crop + "[a];[2:v]" + select + crop +
                       "[b];[s][a][b]hstack=inputs=3,format=rgb24",
                   "-frames:v", "1", "-update", "1", cropPath});
        std::printf("photo crop (source | three runs | built-in): %s\n", cropPath.c_str());
    }
    return 0;
}
