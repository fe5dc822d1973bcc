#pragma once

#include <QImage>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "gifencoder/FrameSource.h"

namespace giftest {

// 1/30 s a frame, the rounding spread: 3, 3, 4, 3, 3, 4, ... hundredths.
std::vector<std::chrono::microseconds> durationsAt30Fps(std::size_t frames);

// Frames held in a list, each for its duration (1/30 s unless given; none past the durations
// given); `unreadable` names one that reads as empty.
class ListFrameSource final : public gifencoder::FrameSource {
  public:
    explicit ListFrameSource(
        std::vector<platform::Image> frames, std::optional<std::size_t> unreadable = std::nullopt,
        std::optional<std::vector<std::chrono::microseconds>> durations = std::nullopt)
        : frames_(std::move(frames)),
          unreadable_(unreadable),
          durations_(durations ? std::move(*durations) : durationsAt30Fps(frames_.size())) {}
    std::size_t frameCount() const override { return frames_.size(); }
    platform::Image frame(std::size_t index) const override {
        return index == unreadable_ ? platform::Image() : frames_.at(index);
    }
    std::chrono::microseconds duration(std::size_t index) const override {
        return index < durations_.size() ? durations_[index] : std::chrono::microseconds(0);
    }

  private:
    std::vector<platform::Image> frames_;
    std::optional<std::size_t> unreadable_;
    std::vector<std::chrono::microseconds> durations_;
};

// 64 x 48 frames, fewer than 256 colours in each: a gradient on the left, a flat area on the
// right, a block moving across both. Frame 2 repeats frame 1; frame 4 changes every pixel.
std::vector<platform::Image> movingBlockFrames();
// 96 x 64 frames with far more than 256 colours (a smooth two-way colour field), the field
// shifting one pixel a frame.
std::vector<platform::Image> manyColourFrames(int count);

struct DecodedGif {
    int width = 0;
    int height = 0;
    std::vector<QImage> frames;  // whole pictures, as shown
    std::vector<int> delaysMs;
};
DecodedGif decodeWithQt(const std::string& path);

// The pictures as ffmpeg shows them (RGBA, one per frame), and its frame durations in
// hundredths; empty when ffmpeg is missing.
struct FfmpegDecoded {
    std::vector<std::vector<std::uint8_t>> rgbaFrames;
    std::vector<int> durationsHundredths;
};
FfmpegDecoded decodeWithFfmpeg(const std::string& path, int width, int height);

// ImageMagick's "canvas width, canvas height, delay" per frame; empty when identify is missing.
std::vector<std::string> identifyFrames(const std::string& path);

// The largest difference of any colour channel between two same-size pictures.
int maxDifference(const QImage& shown, const platform::Image& source);
int maxDifference(const std::vector<std::uint8_t>& rgba, const platform::Image& source);
// Peak signal-to-noise ratio of `shown` against `source` over the colour channels, in dB.
double psnr(const QImage& shown, const platform::Image& source);

}  // namespace giftest
