#include "webpencoder/WebpEncoder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "framestore/AtomicFile.h"
#include "gifencoder/FrameScaling.h"
#include "platform/desktop/UsableCores.h"
#include "webpencoder/AnimationAssembly.h"
#include "webpencoder/StillEncoder.h"
#include "webpencoder/SubFrame.h"
#include "webpencoder/WebpDurations.h"

namespace webpencoder {

namespace {

// Lossless effort: what img2webp uses by default (quality 75, method 4).
constexpr float kLosslessEffort = 75;
constexpr int kLosslessMethod = 4;
constexpr int kLossyMethod = 4;
// Frames a thread takes at a time: each run reads the frame before it once more.
constexpr std::size_t kLongestRun = 16;

WebpEncodeResult failure(WebpEncodeStatus status, std::string detail, std::size_t frame = 0) {
    return {status, frame, 0, std::move(detail)};
}

std::vector<std::chrono::microseconds> durationsOf(const gifencoder::FrameSource& source) {
    std::vector<std::chrono::microseconds> durations;
    durations.reserve(source.frameCount());
    for (std::size_t i = 0; i < source.frameCount(); ++i) {
        durations.push_back(source.duration(i));
    }
    return durations;
}

std::optional<WebpEncodeResult> checkRequest(const gifencoder::FrameSource& source,
                                             const WebpEncodeOptions& options,
                                             const std::optional<std::vector<int>>& durations) {
    auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
    if (source.frameCount() == 0) {
        return failure(WebpEncodeStatus::InvalidRequest, "no frames to encode");
    }
    if (!inRange(options.width, 1, kLargestWebpSide) ||
        !inRange(options.height, 1, kLargestWebpSide)) {
        return failure(WebpEncodeStatus::InvalidRequest, "output size out of range");
    }
    if (!inRange(options.quality, 0, 100) || !inRange(options.loopCount, 0, kLongestLoopCount)) {
        return failure(WebpEncodeStatus::InvalidRequest, "quality or loop count out of range");
    }
    if (!durations) {
        return failure(WebpEncodeStatus::InvalidRequest, "a duration out of range");
    }
    return std::nullopt;
}

StillOptions stillOptionsFor(const WebpEncodeOptions& options) {
    if (options.lossless) {
        return {true, kLosslessEffort, kLosslessMethod};
    }
    return {false, static_cast<float>(options.quality), kLossyMethod};
}

// A frame as encoded: its still, or nothing when it equals the frame before.
struct EncodedFrame {
    bool unchanged = false;
    gifencoder::PixelArea area;
    bool blend = false;
    std::vector<std::uint8_t> still;
};

// The threads' shared state: the next run of frames to take, each frame's outcome, the first
// failure and the count done.
class Work {
  public:
    Work(const gifencoder::FrameSource& source, const WebpEncodeOptions& options,
         const WebpProgress& progress, const std::atomic<bool>* cancelled, std::size_t runLength)
        : source_(source),
          options_(options),
          still_(stillOptionsFor(options)),
          progress_(progress),
          cancelled_(cancelled),
          runLength_(runLength),
          frames_(source.frameCount()) {}

    void run() {
        while (std::optional<std::size_t> first = take()) {
            encodeRun(*first, std::min(*first + runLength_, frames_.size()));
        }
    }

    std::optional<WebpEncodeResult> stopped() const {
        if (failure_) {
            return failure_;
        }
        if (done_ < frames_.size()) {
            return failure(WebpEncodeStatus::Cancelled, "cancelled");
        }
        return std::nullopt;
    }
    std::vector<EncodedFrame>& frames() { return frames_; }

  private:
    bool cancelled() const { return cancelled_ && cancelled_->load(); }

    std::optional<std::size_t> take() {
        std::lock_guard lock(mutex_);
        if (failure_ || next_ >= frames_.size() || cancelled()) {
            return std::nullopt;
        }
        const std::size_t first = next_;
        next_ += runLength_;
        return first;
    }

    // Frame `index` at the output size; nothing (and the failure noted) when it cannot be read.
    std::optional<gifencoder::RgbaFrame> scaled(std::size_t index,
                                                std::optional<gifencoder::OutputScaler>& scaler) {
        const platform::Image image = source_.frame(index);
        if (image.isEmpty()) {
            fail(failure(WebpEncodeStatus::UnreadableFrame, "unreadable frame", index));
            return std::nullopt;
        }
        // Made again only for a frame of another size than the one before.
        if (!scaler || !scaler->fits(image)) {
            scaler.emplace(image.pixelWidth(), image.pixelHeight(), options_.width,
                           options_.height);
        }
        return scaler->scale(image);
    }

    void encodeRun(std::size_t first, std::size_t end) {
        std::optional<gifencoder::OutputScaler> scaler;
        std::optional<gifencoder::RgbaFrame> previous;
        if (first > 0 && !(previous = scaled(first - 1, scaler))) {
            return;
        }
        const Unchanged unchanged =
            options_.lossless ? Unchanged::Transparent : Unchanged::TransparentBlocks;
        for (std::size_t index = first; index < end; ++index) {
            std::optional<gifencoder::RgbaFrame> current = scaled(index, scaler);
            if (!current || cancelled()) {
                return;
            }
            EncodedFrame& out = frames_[index];
            std::optional<SubFrame> sub =
                subFrameOf(previous ? &*previous : nullptr, *current, unchanged);
            if (!sub) {
                out.unchanged = true;
            } else {
                Still still = encodeStill(*sub, still_, cancelled_);
                if (still.status == Still::Status::Cancelled) {
                    return;
                }
                if (still.status == Still::Status::Failed) {
                    fail(failure(WebpEncodeStatus::EncodeFailed, still.detail, index));
                    return;
                }
                out = {false, sub->area, sub->blend, std::move(still.webp)};
            }
            previous = std::move(current);
            frameDone();
        }
    }

    void fail(WebpEncodeResult result) {
        std::lock_guard lock(mutex_);
        if (!failure_ || result.frameIndex < failure_->frameIndex) {
            failure_ = std::move(result);
        }
    }

    void frameDone() {
        std::lock_guard lock(mutex_);
        ++done_;
        if (progress_) {
            progress_(done_, frames_.size());
        }
    }

    const gifencoder::FrameSource& source_;
    const WebpEncodeOptions& options_;
    const StillOptions still_;
    const WebpProgress& progress_;
    const std::atomic<bool>* cancelled_;
    const std::size_t runLength_;
    std::vector<EncodedFrame> frames_;
    std::mutex mutex_;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    std::optional<WebpEncodeResult> failure_;
};

int threadCountFor(const WebpEncodeOptions& options, std::size_t frames) {
    const int wanted = options.threads > 0 ? options.threads : platform::usableCoreCount();
    return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1, frames));
}

// Short enough runs that every thread has several, so that none waits long for the last.
std::size_t runLengthFor(std::size_t frames, int threads) {
    return std::clamp<std::size_t>(frames / (static_cast<std::size_t>(threads) * 4), 1,
                                   kLongestRun);
}

// A frame that changes nothing, for a still frame longer than one frame's duration can hold.
const std::vector<std::uint8_t>& blankStill() {
    static const std::vector<std::uint8_t> blank = [] {
        SubFrame clear{{0, 0, 1, 1}, true, {0u}};
        return encodeStill(clear, {true, 0, 0}, nullptr).webp;
    }();
    return blank;
}

// The frames in order, each frame equal to the one before lengthening it.
std::vector<AnimationFrame> animationFrames(const std::vector<EncodedFrame>& encoded,
                                            const std::vector<int>& durations) {
    std::vector<AnimationFrame> frames;
    for (std::size_t k = 0; k < encoded.size(); ++k) {
        const EncodedFrame& frame = encoded[k];
        if (!frame.unchanged) {
            frames.push_back({&frame.still, frame.area, frame.blend, durations[k]});
        } else if (frames.back().durationMs + durations[k] <= kLongestWebpDuration) {
            frames.back().durationMs += durations[k];
        } else {
            frames.push_back({&blankStill(), {0, 0, 1, 1}, true, durations[k]});
        }
    }
    return frames;
}

}  // namespace

WebpEncodeResult encodeWebp(const gifencoder::FrameSource& source, const WebpEncodeOptions& options,
                            std::vector<std::uint8_t>& webp, const WebpProgress& progress,
                            const std::atomic<bool>* cancelled) {
    const std::optional<std::vector<int>> durations = webpDurationsMs(durationsOf(source));
    if (std::optional<WebpEncodeResult> invalid = checkRequest(source, options, durations)) {
        return *invalid;
    }
    const std::size_t count = source.frameCount();
    const int threads = threadCountFor(options, count);
    Work work(source, options, progress, cancelled, runLengthFor(count, threads));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back([&work] { work.run(); });
    }
    work.run();
    for (std::thread& thread : pool) {
        thread.join();
    }
    if (std::optional<WebpEncodeResult> stopped = work.stopped()) {
        return *stopped;
    }
    Assembled assembled = assembleAnimation(options.width, options.height, options.loopCount,
                                            animationFrames(work.frames(), *durations));
    if (!assembled.error.empty()) {
        return failure(WebpEncodeStatus::EncodeFailed, assembled.error);
    }
    webp = std::move(assembled.webp);
    return {};
}

WebpEncodeResult writeWebp(const gifencoder::FrameSource& source, const WebpEncodeOptions& options,
                           const std::string& path, const WebpProgress& progress,
                           const std::atomic<bool>* cancelled) {
    std::vector<std::uint8_t> webp;
    WebpEncodeResult result = encodeWebp(source, options, webp, progress, cancelled);
    if (!result.written()) {
        return result;
    }
    errno = 0;
    if (!framestore::writeFileAtomically(path, webp)) {
        const int error = errno != 0 ? errno : EIO;
        return {WebpEncodeStatus::WriteFailed, 0, error,
                "cannot write " + path + ": " + std::strerror(error)};
    }
    return result;
}

}  // namespace webpencoder
