// MP4, WebM and APNG written from frames in memory: the size each codec gets, real encodes
// read back with ffprobe (codec, size, duration, each frame's time), and the ways an encode
// ends early or falls back from the graphics card to software.
#include <gtest/gtest.h>
#include <QProcess>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "export/VideoEncoder.h"
#include "support/SyntheticFrames.h"
#include "support/TempDir.h"
#include "support/Tools.h"

namespace {

using namespace exporting;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

// Moving-bar frames, each for its own time; frame `unreadable` (when set) cannot be read.
class TimedFrames : public gifencoder::FrameSource {
  public:
    TimedFrames(int width, int height, std::vector<milliseconds> durations,
                std::size_t unreadable = SIZE_MAX)
        : width_(width),
          height_(height),
          durations_(std::move(durations)),
          unreadable_(unreadable) {}
    std::size_t frameCount() const override { return durations_.size(); }
    platform::Image frame(std::size_t index) const override {
        if (index == unreadable_) {
            return {};
        }
        return testsupport::movingBarFrame(width_, height_, static_cast<int>(index));
    }
    std::chrono::microseconds duration(std::size_t index) const override {
        return durations_[index];
    }

  private:
    int width_;
    int height_;
    std::vector<milliseconds> durations_;
    std::size_t unreadable_;
};

// ffprobe's answer for the first video stream (or the format), one value a line.
std::string probe(const std::string& path, const QString& entries) {
    QProcess ffprobe;
    ffprobe.start(QString::fromStdString(testsupport::systemTool("ffprobe")),
                  {"-v", "error", "-select_streams", "v:0", "-show_entries", entries, "-of",
                   "default=nw=1:nk=1", QString::fromStdString(path)});
    if (!ffprobe.waitForFinished(60000)) {
        ffprobe.kill();
        ffprobe.waitForFinished();
        return {};
    }
    return ffprobe.readAllStandardOutput().trimmed().toStdString();
}

std::string lastLine(const std::string& text) {
    return text.substr(text.find_last_of('\n') + 1);
}

// The top-level boxes of an MP4, in file order.
std::vector<std::string> mp4Boxes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> boxes;
    unsigned char header[8];
    while (file.read(reinterpret_cast<char*>(header), 8)) {
        std::uint64_t size =
            (std::uint64_t{header[0]} << 24) | (header[1] << 16) | (header[2] << 8) | header[3];
        boxes.emplace_back(reinterpret_cast<char*>(header + 4), 4);
        if (size == 1) {
            unsigned char large[8];
            file.read(reinterpret_cast<char*>(large), 8);
            size = 0;
            for (unsigned char byte : large) {
                size = (size << 8) | byte;
            }
            file.seekg(static_cast<std::streamoff>(size - 16), std::ios::cur);
        } else if (size >= 8) {
            file.seekg(static_cast<std::streamoff>(size - 8), std::ios::cur);
        } else {
            break;
        }
    }
    return boxes;
}

class VideoEncode : public ::testing::Test {
  protected:
    void SetUp() override {
        if (testsupport::systemTool("ffprobe").empty()) {
            GTEST_SKIP() << "ffprobe not installed";
        }
    }
    VideoEncodeOptions options(VideoContainer container, const char* name) {
        VideoEncodeOptions chosen;
        chosen.outputPath = (dir.path() / name).string();
        chosen.container = container;
        chosen.width = 64;
        chosen.height = 48;
        chosen.nominalRate = 10;
        return chosen;
    }
    testsupport::TempDir dir;
};

TEST(VideoSize, FourTwoZeroGetsEvenSidesInTheSameProportions) {
    struct Case {
        VideoCodec codec;
        int width, height;
        VideoSize expected;
    } const cases[] = {
        {VideoCodec::H264, 640, 480, {640, 480}},
        {VideoCodec::H264, 641, 481, {640, 480}},   // both down, the height follows
        {VideoCodec::Vp9, 853, 480, {852, 480}},    // 479.4 rounds to the even 480
        {VideoCodec::Av1, 1366, 767, {1366, 768}},  // an odd height alone goes to the nearest
        {VideoCodec::H264, 1, 1, {2, 2}},           // never below 2 × 2
        {VideoCodec::H264, 3, 1000, {2, 666}},
        {VideoCodec::Apng, 641, 481, {641, 481}},  // full-resolution colour: as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(encodedSize(c.codec, c.width, c.height), c.expected);
    }
}

TEST(VideoEncoders, HardwareIsTriedFirstAndSoftwareAlwaysFollows) {
    const std::vector<EncoderCandidate> h264 = encoderCandidates(VideoCodec::H264, true);
    ASSERT_EQ(h264.size(), 2u);
    EXPECT_TRUE(h264[0].hardware);
    EXPECT_EQ(h264[1].name, "libx264");
    EXPECT_EQ(encoderCandidates(VideoCodec::H264, false).size(), 1u);
    // Each quality is its own setting, the smaller file the higher factor.
    for (const char* encoder : {"libx264", "libvpx-vp9", "libsvtav1", "libaom-av1"}) {
        SCOPED_TRACE(encoder);
        auto crf = [encoder](VideoQuality quality) {
            for (const auto& [key, value] : encoderOptions(encoder, quality)) {
                if (key == "crf") {
                    return std::stoi(value);
                }
            }
            return -1;
        };
        EXPECT_LT(crf(VideoQuality::High), crf(VideoQuality::Medium));
        EXPECT_LT(crf(VideoQuality::Medium), crf(VideoQuality::Small));
    }
}

// Frames of their own durations: each starts where the ones before it end, and the file lasts
// their sum, in every container.
TEST_F(VideoEncode, EachFormatKeepsTheCodecSizeAndEveryFramesTime) {
    const std::vector<milliseconds> durations = {milliseconds{100}, milliseconds{1500},
                                                 milliseconds{40}, milliseconds{260}};
    struct Case {
        VideoContainer container;
        VideoCodec webmCodec;
        const char* file;
        const char* codec;
        int width, height;  // asked for
        const char* size;   // written
    } const cases[] = {
        {VideoContainer::Mp4, VideoCodec::Vp9, "a.mp4", "h264", 63, 47, "62\n46"},
        {VideoContainer::WebM, VideoCodec::Vp9, "a.webm", "vp9", 64, 48, "64\n48"},
        {VideoContainer::WebM, VideoCodec::Av1, "av1.webm", "av1", 64, 48, "64\n48"},
        {VideoContainer::Apng, VideoCodec::Vp9, "a.png", "apng", 63, 47, "63\n47"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.webmCodec == VideoCodec::Av1 && !canEncode(VideoCodec::Av1)) {
            continue;
        }
        VideoEncodeOptions chosen = options(c.container, c.file);
        chosen.webmCodec = c.webmCodec;
        chosen.width = c.width;
        chosen.height = c.height;
        std::vector<std::size_t> reported;
        const VideoEncodeResult result = encodeVideo(
            TimedFrames(64, 48, durations), chosen,
            [&](std::size_t done, std::size_t total) {
                EXPECT_EQ(total, 4u);
                reported.push_back(done);
            },
            nullptr);
        ASSERT_TRUE(result.written()) << result.detail;
        EXPECT_EQ(reported, (std::vector<std::size_t>{1, 2, 3, 4}));
        EXPECT_EQ(probe(chosen.outputPath, "stream=codec_name"), c.codec);
        EXPECT_EQ(probe(chosen.outputPath, "stream=width,height"), c.size);
        EXPECT_EQ(probe(chosen.outputPath, "frame=best_effort_timestamp_time"),
                  "0.000000\n0.100000\n1.600000\n1.640000");
        // An APNG has no length of its own: its last frame's delay makes it up.
        const std::string length = c.container == VideoContainer::Apng
                                       ? lastLine(probe(chosen.outputPath, "packet=duration_time"))
                                       : probe(chosen.outputPath, "format=duration");
        EXPECT_EQ(length, c.container == VideoContainer::Apng ? "0.260000" : "1.900000");
    }
}

// What browsers and chat apps need of an MP4: H.264 High, 4:2:0, the index before the frames.
TEST_F(VideoEncode, TheMp4IsHighProfileYuv420WithItsIndexFirst) {
    const VideoEncodeOptions chosen = options(VideoContainer::Mp4, "web.mp4");
    ASSERT_TRUE(encodeVideo(TimedFrames(64, 48, std::vector<milliseconds>(6, milliseconds{100})),
                            chosen, {}, nullptr)
                    .written());
    EXPECT_EQ(probe(chosen.outputPath, "stream=profile,pix_fmt"), "High\nyuv420p");
    const std::vector<std::string> boxes = mp4Boxes(chosen.outputPath);
    const auto at = [&boxes](const char* box) {
        return std::find(boxes.begin(), boxes.end(), box) - boxes.begin();
    };
    ASSERT_LT(at("moov"), static_cast<long>(boxes.size()));
    EXPECT_LT(at("moov"), at("mdat"));
}

// The graphics card's path forced to fail: the file is written in software all the same.
TEST_F(VideoEncode, AHardwareDeviceThatDoesNotWorkFallsBackToSoftware) {
    for (const char* device : {"/nonexistent/renderD128", "/dev/null"}) {
        SCOPED_TRACE(device);
        VideoEncodeOptions chosen = options(VideoContainer::Mp4, "fallback.mp4");
        chosen.hardware = true;
        chosen.hardwareDevice = device;
        const VideoEncodeResult result =
            encodeVideo(TimedFrames(64, 48, std::vector<milliseconds>(4, milliseconds{100})),
                        chosen, {}, nullptr);
        ASSERT_TRUE(result.written()) << result.detail;
        EXPECT_EQ(result.encoder, "libx264");
        EXPECT_FALSE(result.hardware);
        EXPECT_EQ(probe(chosen.outputPath, "stream=codec_name"), "h264");
    }
}

TEST_F(VideoEncode, AnEncodeThatEndsEarlyLeavesNoFile) {
    const std::vector<milliseconds> durations(5, milliseconds{100});
    std::atomic<bool> cancelled{true};
    struct Case {
        const char* name;
        const char* path;  // empty: in the test folder
        std::size_t unreadable;
        const std::atomic<bool>* cancel;
        VideoEncodeResult::Status status;
        int errorNumber;
    } const cases[] = {
        {"cancelled", "", SIZE_MAX, &cancelled, VideoEncodeResult::Status::Cancelled, 0},
        {"unreadable frame", "", 2, nullptr, VideoEncodeResult::Status::UnreadableFrame, 0},
        {"disk full", "/dev/full", SIZE_MAX, nullptr, VideoEncodeResult::Status::WriteFailed,
         ENOSPC},
        {"no folder", "/nonexistent/out.mp4", SIZE_MAX, nullptr,
         VideoEncodeResult::Status::WriteFailed, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoEncodeOptions chosen = options(VideoContainer::Mp4, "early.mp4");
        if (*c.path) {
            chosen.outputPath = c.path;
        }
        const VideoEncodeResult result =
            encodeVideo(TimedFrames(64, 48, durations, c.unreadable), chosen, {}, c.cancel);
        EXPECT_EQ(result.status, c.status) << result.detail;
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        if (c.status == VideoEncodeResult::Status::UnreadableFrame) {
            EXPECT_EQ(result.frameIndex, 2u);
        }
        EXPECT_FALSE(fs::exists(dir.path() / "early.mp4"));
    }
    EXPECT_TRUE(fs::exists("/dev/full")) << "a device is never removed";
}

}  // namespace
