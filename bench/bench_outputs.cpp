// Every output the app makes, side by side on two scenes of 300 frames at 30 fps (1080p): wall,
// CPU, bytes and PSNR/SSIM against the source frames, and the Save tab's size estimate against
// the real size. A format is one row in outputRows(). Run it through bench/outputs.sh, which
// pins it to two cores: bench/outputs.sh build [work dir] [width] [scene] [row]. Figures only.
#include <sys/resource.h>
#include <webp/demux.h>

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "export/ExportPaths.h"
#include "export/FrameTiming.h"
#include "export/GifExportPlan.h"
#include "export/ProcessToolRunner.h"
#include "export/ScaledFrames.h"
#include "export/SizeEstimate.h"
#include "export/SizeEstimateEncoders.h"
#include "export/VideoEncoder.h"
#include "export/WebpExportPlan.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/GifEncoder.h"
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

// A photo-like area: smooth colour fields with fine grain, which a small palette posterises.
benchcontent::Canvas photo(int width, int height) {
    benchcontent::Canvas canvas(width, height, 0xFF000000);
    std::mt19937 grain(5);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            auto channel = [&](double a, double b) {
                const double wave = 0.5 + 0.5 * std::sin(a * u * 6.3 + b * v * 4.1 + a * b);
                return std::uint32_t(std::clamp(int(wave * 235) + int(grain() % 9) - 4, 0, 255));
            };
            const std::uint32_t pixel =
                0xFF000000u | channel(1.3, 0.7) << 16 | channel(0.6, 1.9) << 8 | channel(2.2, 1.1);
            std::memcpy(canvas.at(x, y), &pixel, 4);
        }
    }
    return canvas;
}

struct Scene {
    std::string name;
    std::function<platform::Image(int)> frame;
};

std::vector<Scene> scenes() {
    static const benchcontent::Canvas picture = photo(760, 350);
    return {
        {"screencast", [](int i) { return benchcontent::screencast().frame(i); }},
        {"screencast with a photo area",
         [](int i) {
             const platform::Image screen = benchcontent::screencast().frame(i);
             benchcontent::Canvas canvas(benchcontent::kWidth, benchcontent::kHeight, 0);
             std::memcpy(canvas.pixels.data(), screen.bits(), canvas.pixels.size());
             canvas.blit(picture, 1060, 140);
             return platform::Image::fromBgra(canvas.width, canvas.height, canvas.width * 4,
                                              std::move(canvas.pixels));
         }},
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
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            cpuSeconds(RUSAGE_SELF) - self + cpuSeconds(RUSAGE_CHILDREN) - children};
}

std::string tool(const char* name) {
    return platform::findTool(name, {}, qEnvironmentVariable("PATH").toStdString());
}

bool run(const std::string& program, const std::vector<std::string>& arguments,
         std::string* output = nullptr) {
    exporting::ProcessToolRunner runner;
    const exporting::ToolResult result = runner.run(program, arguments);
    if (output) {
        *output = result.output;
    }
    if (!result.succeeded()) {
        std::fprintf(stderr, "%s failed: %s\n", program.c_str(),
                     result.output.substr(0, 2000).c_str());
    }
    return result.succeeded();
}

// What every row works from: the recording in memory, its frames as files, the output size.
struct Inputs {
    const gifencoder::FrameSource* frames = nullptr;
    std::shared_ptr<const gifencoder::FrameSource> shared;
    fs::path frameFolder;    // image0.png .. at the recording's size
    fs::path paletteFolder;  // the first frames, for the ffmpeg palette
    fs::path scratch;
    int width = 0;
    int height = 0;
    std::map<std::string, fs::path> made;  // the files of the rows before, by row name
};

// One output: how it is made, and how the Save tab estimates it (empty: no estimate).
struct OutputRow {
    std::string name;
    std::string extension;
    std::function<bool(Inputs&, const fs::path& file)> make;
    std::function<exporting::SampleEncoder(const Inputs&)> estimator;
    exporting::SamplePlan plan = {};  // the Save tab's for the format
};

gifencoder::GifEncodeOptions gifOptions(const Inputs& in) {
    gifencoder::GifEncodeOptions options;
    options.width = in.width;
    options.height = in.height;
    return options;
}

bool makeBuiltInGif(Inputs& in, const fs::path& file) {
    gifencoder::GifEncodeOptions options = gifOptions(in);
    options.outputPath = file.string();
    return gifencoder::encodeGif(*in.frames, options, {}, nullptr).written();
}

bool makeFfmpegGif(Inputs& in, const fs::path& file) {
    const std::string ffmpeg = tool("ffmpeg");
    const std::string palette = in.paletteFolder.string();
    fs::remove(in.paletteFolder / "output.mp4");
    fs::remove(in.paletteFolder / "palette.png");
    fs::remove(in.frameFolder / "output.gif");
    const bool made = run(ffmpeg, exporting::paletteClipArguments(palette)) &&
                      run(ffmpeg, exporting::paletteImageArguments(palette)) &&
                      run(ffmpeg, exporting::gifEncodeArguments(in.frameFolder.string(), palette,
                                                                kRate, {in.width, in.height}));
    if (made) {
        fs::rename(in.frameFolder / "output.gif", file);
    }
    return made;
}

bool gifsicleOnBuiltIn(Inputs& in, const fs::path& file) {
    return run(tool("gifsicle"), {"-O3", in.made.at("GIF built-in").string(), "-o", file.string()});
}

bool makeImg2webp(Inputs& in, const fs::path& file) {
    // img2webp cannot scale: another size is written first, as the export does.
    fs::path folder = in.frameFolder;
    if (in.width != benchcontent::kWidth) {
        folder = in.scratch / "webp-frames";
        fs::create_directories(folder);
        std::vector<std::string> paths;
        for (int k = 0; k < kFrames; ++k) {
            paths.push_back(exporting::exportImagePath(folder.string(), k));
        }
        if (!exporting::writeScaledFrames(*in.frames, in.width, in.height, paths, {}, nullptr)
                 .written()) {
            return false;
        }
    }
    // The export's durations: the rounding spread over the frames, the clip's length kept.
    std::vector<exporting::WebpFrame> frames;
    for (const exporting::TimedFrame& timed :
         exporting::timedOutputFrames(kFrames, kRate, kRate, exporting::kWebpTimebase)) {
        frames.push_back({"image" + std::to_string(timed.frame) + ".png", timed.delay});
    }
    const exporting::WebpInvocation invocation = exporting::webpInvocation(
        frames, "0", folder.string(), (in.scratch / "img2webp-arguments").string());
    std::ofstream(invocation.argumentFile) << invocation.argumentFileText;
    fs::remove(exporting::webpOutputPath(folder.string()));
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(invocation.workingDirectory));
    const bool made = run(tool("img2webp"), invocation.arguments);
    QDir::setCurrent(before);
    if (made) {
        fs::rename(exporting::webpOutputPath(folder.string()), file);
    }
    return made;
}

webpencoder::WebpEncodeOptions webpOptions(const Inputs& in, bool lossless) {
    webpencoder::WebpEncodeOptions options;
    options.width = in.width;
    options.height = in.height;
    options.lossless = lossless;  // lossy at the Save tab's default quality
    return options;
}

bool writeBytes(const std::vector<std::uint8_t>& bytes, const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::function<bool(Inputs&, const fs::path&)> makeBuiltInWebp(bool lossless) {
    return [lossless](Inputs& in, const fs::path& file) {
        std::vector<std::uint8_t> bytes;
        return webpencoder::encodeWebp(*in.frames, webpOptions(in, lossless), bytes, {}, nullptr)
                   .written() &&
               writeBytes(bytes, file);
    };
}

// The video export's options at the Save tab's defaults (Medium), in software: the bench
// measures the encoders, not a graphics card.
exporting::VideoEncodeOptions videoOptions(const Inputs& in, exporting::VideoContainer container,
                                           exporting::VideoCodec webmCodec) {
    exporting::VideoEncodeOptions options;
    options.container = container;
    options.webmCodec = webmCodec;
    options.width = in.width;
    options.height = in.height;
    options.nominalRate = kRate;
    options.hardware = false;
    return options;
}

OutputRow videoRow(std::string name, exporting::VideoContainer container,
                   exporting::VideoCodec webmCodec = exporting::VideoCodec::Vp9) {
    return {std::move(name), exporting::containerExtension(container),
            [=](Inputs& in, const fs::path& file) {
                exporting::VideoEncodeOptions options = videoOptions(in, container, webmCodec);
                options.outputPath = file.string();
                return exporting::encodeVideo(*in.frames, options, {}, nullptr).written();
            },
            [=](const Inputs& in) {
                return exporting::videoSampleEncoder(videoOptions(in, container, webmCodec),
                                                     (in.scratch / "video").string());
            },
            exporting::kVideoSamplePlan};
}

// Adding a format is one line here: its maker and, once the Save tab estimates it, its
// estimator (the new exporters' plain encode functions go in the same way).
std::vector<OutputRow> outputRows() {
    std::vector<OutputRow> rows = {
        {"GIF built-in", "gif", makeBuiltInGif,
         [](const Inputs& in) {
             return exporting::builtInGifSampleEncoder(gifOptions(in),
                                                       (in.scratch / "gif").string());
         }},
        {"GIF ffmpeg, three runs", "gif", makeFfmpegGif,
         [](const Inputs& in) {
             return exporting::ffmpegGifSampleEncoder(tool("ffmpeg"), in.width, in.height,
                                                      in.shared, (in.scratch / "ffmpeg").string());
         }},
        {"GIF built-in + gifsicle -O3", "gif", gifsicleOnBuiltIn, {}},
        {"WebP img2webp (lossless)", "webp", makeImg2webp,
         [](const Inputs& in) {
             return exporting::img2webpSampleEncoder(tool("img2webp"), in.width, in.height, "0",
                                                     (in.scratch / "webp").string());
         }},
        {"WebP built-in (lossless)", "webp", makeBuiltInWebp(true),
         [](const Inputs& in) {
             return exporting::builtInWebpSampleEncoder(webpOptions(in, true));
         }},
        {"WebP built-in (lossy)", "webp", makeBuiltInWebp(false),
         [](const Inputs& in) {
             return exporting::builtInWebpSampleEncoder(webpOptions(in, false));
         }},
        videoRow("MP4 H.264", exporting::VideoContainer::Mp4),
        videoRow("WebM VP9", exporting::VideoContainer::WebM),
        videoRow("APNG", exporting::VideoContainer::Apng),
    };
    if (exporting::canEncode(exporting::VideoCodec::Av1)) {
        rows.insert(rows.end() - 1, videoRow("WebM AV1", exporting::VideoContainer::WebM,
                                             exporting::VideoCodec::Av1));
    }
    return rows;
}

// An animated WebP as numbered PNG files at `rate`, for ffmpeg, whose decoder reads no
// animation: each output moment shows the frame the animation shows then.
bool webpToFrames(const fs::path& webp, const fs::path& folder) {
    std::ifstream in(webp, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) {
        return false;
    }
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    fs::remove_all(folder);
    fs::create_directories(folder);
    framestore::PngEncoder encoder;
    int written = 0;
    std::uint8_t* pixels = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
        // The frame shows until `timestamp` ms: it stands for every output frame whose middle
        // comes before that (rounded delays move the ends by a millisecond).
        const int width = int(info.canvas_width), height = int(info.canvas_height);
        const platform::Image image = platform::Image::fromBgra(
            width, height, width * 4,
            std::vector<std::uint8_t>(pixels, pixels + std::size_t(width) * height * 4));
        for (; written < kFrames && (2 * written + 1) * 1000 < 2 * timestamp * kRate; ++written) {
            framestore::saveImage(
                image, (folder / ("image" + std::to_string(written) + ".png")).string(), encoder);
        }
    }
    WebPAnimDecoderDelete(decoder);
    return written > 0;
}

struct Quality {
    double psnr = 0;
    double ssim = 0;
};

// The output decoded against the source frames, both resampled to the rate by time, the
// source shrunk to the output size with the filter the app's ffmpeg runs use.
Quality quality(const Inputs& in, const std::string& extension, const fs::path& file) {
    std::vector<std::string> decoded = {"-i", file.string()};
    if (extension == "png") {
        decoded = {"-f", "apng", "-i", file.string()};  // not a still image
    }
    if (extension == "webp") {
        const fs::path frames = in.scratch / "decoded";
        if (!webpToFrames(file, frames)) {
            return {};
        }
        decoded = {"-f",         "image2",
                   "-framerate", std::to_string(kRate),
                   "-i",         exporting::imageSequencePattern(frames.string())};
    }
    const std::string size = std::to_string(in.width) + ":" + std::to_string(in.height);
    const std::string timed = "fps=" + std::to_string(kRate) + ",format=rgb24";
    std::vector<std::string> arguments = {"-nostats"};
    arguments.insert(arguments.end(), decoded.begin(), decoded.end());
    arguments.insert(arguments.end(),
                     {"-f", "image2", "-framerate", std::to_string(kRate), "-i",
                      exporting::imageSequencePattern(in.frameFolder.string()), "-lavfi",
                      "[0:v]" + timed + ",split[o1][o2];[1:v]scale=" + size + ":flags=lanczos," +
                          timed + ",split[s1][s2];[o1][s1]psnr;[o2][s2]ssim",
                      "-f", "null", "-"});
    std::string output;
    run(tool("ffmpeg"), arguments, &output);
    Quality q;
    std::smatch match;
    if (std::regex_search(output, match, std::regex(R"(PSNR r:.* average:([0-9.inf]+))"))) {
        q.psnr = std::stod(match[1]);
    }
    if (std::regex_search(output, match, std::regex(R"(SSIM R:.* All:([0-9.]+))"))) {
        q.ssim = std::stod(match[1]);
    }
    return q;
}

// Rows whose name holds `only` (all when empty); a row that needs another's file needs it too.
void benchScene(const Scene& scene, const fs::path& root, int width, int height,
                const std::string& only) {
    Inputs in;
    in.frameFolder = root / "frames";
    in.paletteFolder = root / "palette";
    in.scratch = root / "scratch";
    in.width = width;
    in.height = height;
    for (const fs::path& folder : {in.frameFolder, in.paletteFolder, in.scratch}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    std::fprintf(stderr, "making the %d frames of %s...\n", kFrames, scene.name.c_str());
    recording::CompressedFrameList recording;
    framestore::PngEncoder encoder;
    for (int i = 0; i < kFrames; ++i) {
        const platform::Image frame = scene.frame(i);
        recording.append(frame);
        framestore::saveImage(frame, exporting::exportImagePath(in.frameFolder.string(), i),
                              encoder);
        if (i < int(exporting::kPaletteSampleFrames)) {
            fs::create_hard_link(exporting::exportImagePath(in.frameFolder.string(), i),
                                 exporting::exportImagePath(in.paletteFolder.string(), i));
        }
    }
    recording.waitUntilPacked();
    in.shared = std::make_shared<gifencoder::RecordingFrameSource>(
        recording, trim::recordedFrames(kFrames, kRate));
    in.frames = in.shared.get();

    std::printf("\n%s: %d frames of %dx%d at %d fps, output %dx%d, %d usable cores\n",
                scene.name.c_str(), kFrames, benchcontent::kWidth, benchcontent::kHeight, kRate,
                width, height, platform::usableCoreCount());
    std::printf("%-30s %7s %7s %10s %7s %7s %10s %7s %7s %7s\n", "output", "wall s", "CPU s",
                "bytes", "PSNR", "SSIM", "estimate", "off %", "est. s", "est.CPU");
    for (const OutputRow& row : outputRows()) {
        if (row.name.find(only) == std::string::npos) {
            continue;
        }
        const fs::path file = root / (row.name.substr(0, row.name.find(' ')) + "-" +
                                      std::to_string(in.made.size()) + "." + row.extension);
        bool made = false;
        const Usage usage = measure([&] { made = row.make(in, file); });
        if (!made) {
            std::printf("%-30s failed\n", row.name.c_str());
            continue;
        }
        in.made[row.name] = file;
        const auto bytes = std::uint64_t(fs::file_size(file));
        std::optional<std::uint64_t> estimate;
        Usage estimating;
        if (row.estimator) {
            estimating = measure([&] {
                const exporting::SizeEstimate made =
                    exporting::estimateSize(in.shared, row.estimator(in), nullptr, row.plan);
                if (made.estimated()) {
                    estimate = made.bytes;
                }
            });
        }
        const Quality q = quality(in, row.extension, file);
        std::printf("%-30s %7.2f %7.2f %10ju %7.2f %7.4f ", row.name.c_str(), usage.wall, usage.cpu,
                    std::uintmax_t(bytes), q.psnr, q.ssim);
        if (estimate) {
            std::printf("%10ju %+7.1f %7.2f %7.2f\n", std::uintmax_t(*estimate),
                        100.0 * (double(*estimate) - double(bytes)) / double(bytes),
                        estimating.wall, estimating.cpu);
        } else {
            std::printf("%10s %7s %7s %7s\n", "-", "-", "-", "-");
        }
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    for (const char* needed : {"ffmpeg", "img2webp", "gifsicle"}) {
        if (tool(needed).empty()) {
            std::fprintf(stderr, "%s is not installed\n", needed);
            return 1;
        }
    }
    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vantelo-outputs-bench";
    const int width = argc > 2 ? std::atoi(argv[2]) : benchcontent::kWidth;
    const int height = width * benchcontent::kHeight / benchcontent::kWidth;
    // After the width, a scene's and a row's name (or part of it) run those alone.
    const std::string onlyScene = argc > 3 ? argv[3] : "";
    const std::string onlyRow = argc > 4 ? argv[4] : "";
    for (const Scene& scene : scenes()) {
        if (scene.name.find(onlyScene) != std::string::npos) {
            benchScene(scene, root, width, height, onlyRow);
        }
    }
    return 0;
}
