#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <filesystem>
#include <functional>
#include <vector>

#include "export/SizeEstimate.h"
#include "export/SizeEstimateEncoders.h"
#include "export/SizeEstimator.h"
#include "support/SyntheticFrames.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace exporting {
namespace {

// Frames whose only pixel says what they show: equal values, equal pictures.
class ValueFrames : public gifencoder::FrameSource {
  public:
    explicit ValueFrames(std::vector<int> values) : values_(std::move(values)) {}
    std::size_t frameCount() const override { return values_.size(); }
    platform::Image frame(std::size_t index) const override {
        const auto v = static_cast<std::uint8_t>(values_.at(index) % 256);
        return platform::Image::fromBgra(
            1, 1, 4, {v, static_cast<std::uint8_t>(values_[index] / 256), 0, 255});
    }
    std::chrono::microseconds duration(std::size_t) const override {
        return std::chrono::milliseconds(100);
    }

  private:
    std::vector<int> values_;
};

int valueOf(const platform::Image& image) {
    const std::uint8_t* p = image.bits();
    return p[0] + 256 * p[1];
}

// A file costs a header, its first frame, and a fixed cost for each frame that differs from
// the one before: a stand-in for an encoder that stores changes.
constexpr std::uint64_t kHeader = 100, kFirst = 5000, kChange = 300;
std::uint64_t modelBytes(const gifencoder::FrameSource& clip) {
    std::uint64_t bytes = kHeader + kFirst;
    for (std::size_t k = 1; k < clip.frameCount(); ++k) {
        if (valueOf(clip.frame(k)) != valueOf(clip.frame(k - 1))) {
            bytes += kChange;
        }
    }
    return bytes;
}
const SampleEncoder kModel = [](const gifencoder::FrameSource& clip, const std::atomic<bool>*) {
    return std::optional(modelBytes(clip));
};

std::shared_ptr<ValueFrames> scene(std::size_t count, const std::function<int(int)>& value) {
    std::vector<int> values;
    for (std::size_t k = 0; k < count; ++k) {
        values.push_back(value(static_cast<int>(k)));
    }
    return std::make_shared<ValueFrames>(values);
}

TEST(SampleRuns, SpreadOverTheFileWithoutOverlapOrTheWholeFileWhenShort) {
    const SamplePlan plan{6, 8};
    EXPECT_TRUE(sampleRuns(0, plan).empty());
    EXPECT_EQ(sampleRuns(48, plan), (std::vector<SampleRun>{{0, 48}}));
    EXPECT_EQ(sampleRuns(300, plan),
              (std::vector<SampleRun>{{21, 8}, {71, 8}, {121, 8}, {171, 8}, {221, 8}, {271, 8}}));
    for (std::size_t count = 49; count < 400; ++count) {
        const std::vector<SampleRun> runs = sampleRuns(count, plan);
        ASSERT_EQ(runs.size(), 6u) << count;
        std::size_t end = 0;
        for (const SampleRun& run : runs) {
            EXPECT_GE(run.first, end) << count;  // after the run before
            EXPECT_EQ(run.count, 8u);
            end = run.first + run.count;
        }
        EXPECT_LE(end, count);
        // A busy stretch in the last part of the file is sampled too.
        EXPECT_GE(runs.back().first, count * 5 / 6);
    }
}

TEST(SizeEstimate, ExtrapolatesTheCostOfChangeFromTheRuns) {
    struct Case {
        const char* scene;
        std::function<int(int)> value;
    } cases[] = {
        {"every frame changes", [](int k) { return k; }},
        {"nothing changes", [](int) { return 7; }},
        {"every other frame changes (typing)", [](int k) { return k / 2; }},
        {"busy first half, then still", [](int k) { return std::min(k, 150); }},
        {"a change every third frame", [](int k) { return k / 3; }},
    };
    for (const Case& c : cases) {
        const auto frames = scene(300, c.value);
        const double real = static_cast<double>(modelBytes(*frames));
        const SizeEstimate estimate = estimateSize(frames, kModel, nullptr);
        ASSERT_TRUE(estimate.estimated()) << c.scene;
        EXPECT_NEAR(static_cast<double>(estimate.bytes), real, real * 0.10) << c.scene;
    }
}

TEST(SizeEstimate, AShortFileIsEncodedWholeAndExactly) {
    int encodes = 0;
    const auto frames = scene(20, [](int k) { return k / 4; });
    const SizeEstimate estimate = estimateSize(
        frames,
        [&](const gifencoder::FrameSource& clip, const std::atomic<bool>* c) {
            ++encodes;
            return kModel(clip, c);
        },
        nullptr);
    EXPECT_EQ(estimate.bytes, modelBytes(*frames));
    EXPECT_EQ(encodes, 1);
}

TEST(SizeEstimate, CancelledOrFailedEncodesGiveNoFigure) {
    const auto frames = scene(300, [](int k) { return k; });
    std::atomic<bool> cancelled{true};
    EXPECT_EQ(estimateSize(frames, kModel, &cancelled).status, SizeEstimate::Status::Cancelled);
    const SampleEncoder failing = [](const gifencoder::FrameSource&, const std::atomic<bool>*) {
        return std::optional<std::uint64_t>();
    };
    EXPECT_EQ(estimateSize(frames, failing, nullptr).status, SizeEstimate::Status::Failed);
}

// The built-in encoders' estimates of a bar that sweeps across the picture and starts again,
// against their real files; the video formats through libav, in software.
TEST(SizeEstimate, BuiltInEstimatesAreNearTheRealFile) {
    testsupport::TempDir dir;
    struct Held : gifencoder::FrameSource {
        std::vector<platform::Image> images;
        std::size_t frameCount() const override { return images.size(); }
        platform::Image frame(std::size_t i) const override { return images.at(i); }
        std::chrono::microseconds duration(std::size_t) const override {
            return std::chrono::milliseconds(40);
        }
    };
    auto frames = std::make_shared<Held>();
    for (int n = 0; n < 150; ++n) {
        frames->images.push_back(testsupport::movingBarFrame(320, 200, n % 50));
    }
    gifencoder::GifEncodeOptions gif;
    gif.width = 320;
    gif.height = 200;
    gif.threads = 2;
    gif.outputPath = (dir.path() / "real.gif").string();
    webpencoder::WebpEncodeOptions webp;
    webp.width = 320;
    webp.height = 200;
    webp.threads = 2;
    webpencoder::WebpEncodeOptions lossyWebp = webp;
    lossyWebp.lossless = false;
    auto video = [&](VideoContainer container) {
        VideoEncodeOptions options;
        options.container = container;
        options.width = 320;
        options.height = 200;
        options.nominalRate = 25;
        options.hardware = false;
        options.outputPath =
            (dir.path() / (std::string("real.") + containerExtension(container))).string();
        return options;
    };
    auto realVideo = [&](const VideoEncodeOptions& options) -> std::uint64_t {
        EXPECT_TRUE(encodeVideo(*frames, options, {}, nullptr).written());
        return std::filesystem::file_size(options.outputPath);
    };
    const std::string scratch = (dir.path() / "scratch").string();
    const struct {
        const char* name;
        SampleEncoder sample;
        std::function<std::uint64_t()> real;
        SamplePlan plan = {};
    } cases[] = {
        {"GIF", builtInGifSampleEncoder(gif, scratch),
         [&]() -> std::uint64_t {
             EXPECT_TRUE(gifencoder::encodeGif(*frames, gif, {}, nullptr).written());
             return std::filesystem::file_size(gif.outputPath);
         }},
        {"lossless WebP", builtInWebpSampleEncoder(webp),
         [&]() -> std::uint64_t {
             std::vector<std::uint8_t> bytes;
             EXPECT_TRUE(webpencoder::encodeWebp(*frames, webp, bytes, {}, nullptr).written());
             return bytes.size();
         }},
        {"lossy WebP", builtInWebpSampleEncoder(lossyWebp),
         [&]() -> std::uint64_t {
             std::vector<std::uint8_t> bytes;
             EXPECT_TRUE(webpencoder::encodeWebp(*frames, lossyWebp, bytes, {}, nullptr).written());
             return bytes.size();
         }},
        {"MP4", videoSampleEncoder(video(VideoContainer::Mp4), scratch),
         [&] { return realVideo(video(VideoContainer::Mp4)); }, kVideoSamplePlan},
        {"WebM", videoSampleEncoder(video(VideoContainer::WebM), scratch),
         [&] { return realVideo(video(VideoContainer::WebM)); }, kVideoSamplePlan},
        {"APNG", videoSampleEncoder(video(VideoContainer::Apng), scratch),
         [&] { return realVideo(video(VideoContainer::Apng)); }, kVideoSamplePlan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SizeEstimate estimate = estimateSize(frames, c.sample, nullptr, c.plan);
        const auto real = static_cast<double>(c.real());
        ASSERT_TRUE(estimate.estimated());
        EXPECT_NEAR(static_cast<double>(estimate.bytes), real, real * 0.25);
    }
}

// An encoder that holds each encode until it is cancelled, or lets it through.
struct GatedEncoder {
    std::atomic<int> started{0};
    std::atomic<int> sawCancel{0};
    std::atomic<bool> hold{true};
    SampleEncoder encoder(std::uint64_t bytes) {
        return [this, bytes](const gifencoder::FrameSource&,
                             const std::atomic<bool>* cancelled) -> std::optional<std::uint64_t> {
            ++started;
            while (hold && !cancelled->load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (cancelled->load()) {
                ++sawCancel;
                return std::nullopt;
            }
            return bytes;
        };
    }
};

TEST(SizeEstimator, AChangeWhileRunningCancelsAndOnlyTheNewSettingsAreShown) {
    GatedEncoder gate;
    std::uint64_t settingBytes = 1111;
    const auto frames = scene(10, [](int k) { return k; });
    SizeEstimator estimator(
        [&] {
            return std::optional(EstimateInput{frames, gate.encoder(settingBytes)});
        },
        nullptr, std::chrono::milliseconds(1));
    QSignalSpy estimating(&estimator, &SizeEstimator::estimating);
    QSignalSpy estimated(&estimator, &SizeEstimator::estimated);

    estimator.request();
    ASSERT_TRUE(testsupport::waitUntil([&] { return gate.started == 1; }));
    settingBytes = 2222;  // the width changes while the first sample is encoded
    estimator.request();
    gate.hold = false;
    ASSERT_TRUE(testsupport::waitUntil([&] { return estimated.count() == 1; }));
    EXPECT_EQ(gate.sawCancel, 1);
    EXPECT_EQ(estimated.at(0).at(0).value<std::uint64_t>(), 2222u);
    EXPECT_EQ(estimating.count(), 2);
    EXPECT_FALSE(testsupport::waitUntil([&] { return estimated.count() > 1; }, 100));
}

TEST(SizeEstimator, NothingToEstimateSaysSoAndStopLeavesTheFramesAlone) {
    bool recording = false;
    GatedEncoder gate;
    const auto frames = scene(10, [](int k) { return k; });
    SizeEstimator estimator(
        [&]() -> std::optional<EstimateInput> {
            if (!recording) {
                return std::nullopt;
            }
            return EstimateInput{frames, gate.encoder(5)};
        },
        nullptr, std::chrono::milliseconds(1));
    QSignalSpy unavailable(&estimator, &SizeEstimator::unavailable);
    QSignalSpy estimated(&estimator, &SizeEstimator::estimated);
    estimator.request();
    ASSERT_TRUE(testsupport::waitUntil([&] { return unavailable.count() == 1; }));

    recording = true;
    estimator.request();
    ASSERT_TRUE(testsupport::waitUntil([&] { return gate.started == 1; }));
    estimator.stop();  // returns once the encode has let go
    EXPECT_FALSE(estimator.running());
    EXPECT_EQ(gate.sawCancel, 1);
    EXPECT_EQ(unavailable.count(), 2) << "no Estimating… left behind";
    EXPECT_FALSE(testsupport::waitUntil([&] { return estimated.count() > 0; }, 100));
}

}  // namespace
}  // namespace exporting
