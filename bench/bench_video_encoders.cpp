// The video exports on 300 frames of 1080p screencast at 30 fps, read from the recording in
// memory as the app reads them: MP4 (H.264), WebM (VP9 and AV1) and APNG at each quality the
// Save tab offers, in software. Wall, CPU and bytes of each file. Run it through
// bench/video_encoders.sh, which pins it to two cores. Figures only.
#include <sys/resource.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ScreencastContent.h"
#include "export/VideoEncoder.h"
#include "gifencoder/RecordingFrameSource.h"
#include "recording/CompressedFrameList.h"
#include "trim/EditList.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace exporting;

constexpr int kFrames = 300;
constexpr int kRate = 30;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

const char* qualityName(VideoQuality quality) {
    switch (quality) {
        case VideoQuality::High:
            return "High";
        case VideoQuality::Medium:
            return "Medium";
        case VideoQuality::Small:
            return "Small";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "vantelo-video-bench";
    fs::remove_all(root);
    fs::create_directories(root);

    std::fprintf(stderr, "making %d frames...\n", kFrames);
    recording::CompressedFrameList recording;
    for (int i = 0; i < kFrames; ++i) {
        recording.append(benchcontent::screencast().frame(i));
    }
    recording.waitUntilPacked();
    const trim::TimelineFrames timeline = trim::recordedFrames(kFrames, kRate);
    const gifencoder::RecordingFrameSource source(recording, timeline);

    struct Format {
        const char* name;
        VideoContainer container;
        VideoCodec webmCodec;
        const char* file;
    } const formats[] = {
        {"MP4 H.264", VideoContainer::Mp4, VideoCodec::Vp9, "clip.mp4"},
        {"WebM VP9", VideoContainer::WebM, VideoCodec::Vp9, "clip.webm"},
        {"WebM AV1", VideoContainer::WebM, VideoCodec::Av1, "clip-av1.webm"},
        {"APNG", VideoContainer::Apng, VideoCodec::Vp9, "clip.png"},
    };
    std::printf("| format | quality | encoder | wall s | CPU s | bytes |\n");
    std::printf("|---|---|---|---:|---:|---:|\n");
    for (const Format& format : formats) {
        for (VideoQuality quality :
             {VideoQuality::High, VideoQuality::Medium, VideoQuality::Small}) {
            if (format.container == VideoContainer::Apng && quality != VideoQuality::Medium) {
                continue;  // lossless: one quality
            }
            VideoEncodeOptions options;
            options.outputPath = (root / format.file).string();
            options.container = format.container;
            options.webmCodec = format.webmCodec;
            options.width = benchcontent::kWidth;
            options.height = benchcontent::kHeight;
            options.quality = quality;
            options.nominalRate = kRate;
            options.hardware = false;
            const double cpuBefore = cpuSeconds();
            const Clock::time_point start = Clock::now();
            const VideoEncodeResult result = encodeVideo(source, options, {}, nullptr);
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            const double cpu = cpuSeconds() - cpuBefore;
            if (!result.written()) {
                std::printf("| %s | %s | %s | failed: %s | | |\n", format.name,
                            qualityName(quality), result.encoder.c_str(), result.detail.c_str());
                continue;
            }
            std::printf(
                "| %s | %s | %s | %.1f | %.1f | %ju |\n", format.name,
                format.container == VideoContainer::Apng ? "lossless" : qualityName(quality),
                result.encoder.c_str(), wall, cpu,
                static_cast<std::uintmax_t>(fs::file_size(options.outputPath)));
            std::fflush(stdout);
        }
    }
    return 0;
}
