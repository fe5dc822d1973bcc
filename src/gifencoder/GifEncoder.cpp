#include "gifencoder/GifEncoder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "framestore/AtomicFile.h"
#include "gifencoder/ChangeQuantiser.h"
#include "gifencoder/ChangedArea.h"
#include "gifencoder/FrameScaling.h"
#include "gifencoder/GifDelays.h"
#include "gifencoder/GifFileWriter.h"
#include "platform/UsableCores.h"

namespace gifencoder {

namespace {

constexpr int kMaxGifDimension = 65535;

GifEncodeResult failure(GifEncodeStatus status, std::string detail, std::size_t frame = 0,
                        int errorNumber = 0) {
    return {status, frame, errorNumber, std::move(detail)};
}

GifEncodeResult writeFailure(const std::string& what, int errorNumber) {
    return failure(GifEncodeStatus::WriteFailed, what + ": " + std::strerror(errorNumber), 0,
                   errorNumber);
}

std::optional<GifEncodeResult> checkRequest(const FrameSource& source,
                                            const GifEncodeOptions& options) {
    if (source.frameCount() == 0) {
        return failure(GifEncodeStatus::InvalidRequest, "no frames to encode");
    }
    if (options.width < 1 || options.height < 1 || options.width > kMaxGifDimension ||
        options.height > kMaxGifDimension) {
        return failure(GifEncodeStatus::InvalidRequest, "output size out of range");
    }
    if (options.frameRate < 1) {
        return failure(GifEncodeStatus::InvalidRequest, "frame rate below 1");
    }
    if (options.outputPath.empty() || options.outputPath.back() == '/') {
        return failure(GifEncodeStatus::InvalidRequest, "no output file name");
    }
    return std::nullopt;
}

// Frames are read, scaled and quantised on the pool; the calling thread writes them in order.
// A frame's changed rectangle needs the scaled frame before it, which the pool shares.
class Pipeline {
  public:
    Pipeline(const FrameSource& source, const GifEncodeOptions& options, int threads)
        : source_(source),
          options_(options),
          count_(source.frameCount()),
          window_(static_cast<std::size_t>(threads) * 2 + 1),
          scaled_(count_),
          scaledKnown_(count_, 0) {
        for (int t = 0; t < threads; ++t) {
            workers_.emplace_back([this] { workerLoop(); });
        }
    }
    ~Pipeline() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    // The writer's turn at frame `index`: waits for it, or for `cancelled`.
    std::optional<GifEncodeResult> take(std::size_t index, IndexedFrame& frame,
                                        const std::atomic<bool>* cancelled) {
        std::unique_lock lock(mutex_);
        while (!done_.count(index)) {
            if (cancelled && cancelled->load()) {
                return failure(GifEncodeStatus::Cancelled, "cancelled");
            }
            // Bounded so a cancel is seen while a slow frame is still being quantised.
            changed_.wait_for(lock, std::chrono::milliseconds(20));
        }
        Outcome outcome = std::move(done_.at(index));
        done_.erase(index);
        written_ = index + 1;
        lock.unlock();
        changed_.notify_all();
        if (outcome.failure) {
            return outcome.failure;
        }
        frame = std::move(*outcome.frame);
        return std::nullopt;
    }

  private:
    struct Outcome {
        std::optional<IndexedFrame> frame;
        std::optional<GifEncodeResult> failure;
    };

    void workerLoop() {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] {
                    return stopping_ || next_ >= count_ || next_ < written_ + window_;
                });
                if (stopping_ || next_ >= count_) {
                    return;
                }
                index = next_++;
            }
            Outcome outcome = encodeFrame(index);
            {
                std::lock_guard lock(mutex_);
                done_.emplace(index, std::move(outcome));
            }
            changed_.notify_all();
        }
    }

    // A scaled frame with the source picture it came from and the scaler that made it, for the
    // next frame to start from.
    struct Scaled {
        platform::Image source;
        std::shared_ptr<const RgbaFrame> frame;
        std::shared_ptr<const OutputScaler> scaler;
    };

    Outcome encodeFrame(std::size_t index) {
        const platform::Image image = source_.frame(index);
        if (image.isEmpty()) {
            share(index, {});
            return {std::nullopt,
                    failure(GifEncodeStatus::UnreadableFrame, "frame cannot be read", index)};
        }
        Scaled previous;
        if (index > 0) {
            previous = previousOf(index);
            if (!previous.frame) {
                share(index, {});
                // The frame before failed (or the run is stopping); the writer stops there first.
                return {std::nullopt, failure(GifEncodeStatus::UnreadableFrame,
                                              "frame cannot be read", index - 1)};
            }
        }
        Scaled current = scaledAfter(previous, image);
        share(index, current);
        std::optional<IndexedFrame> frame =
            quantiseChange(*current.frame, previous.frame.get(), {options_.dither, options_.speed});
        if (!frame) {
            return {std::nullopt,
                    failure(GifEncodeStatus::QuantiseFailed, "quantiser failed", index)};
        }
        return {std::move(frame), std::nullopt};
    }

    // Only what changed in the source since the frame before is scaled again.
    Scaled scaledAfter(const Scaled& previous, const platform::Image& image) const {
        Scaled current{image, nullptr, previous.scaler};
        if (!previous.frame || !previous.scaler->fits(image) ||
            image.pixelWidth() != previous.source.pixelWidth() ||
            image.pixelHeight() != previous.source.pixelHeight()) {
            if (!current.scaler || !current.scaler->fits(image)) {
                current.scaler = std::make_shared<OutputScaler>(
                    image.pixelWidth(), image.pixelHeight(), options_.width, options_.height);
            }
            current.frame = std::make_shared<RgbaFrame>(current.scaler->scale(image));
            return current;
        }
        std::optional<PixelArea> changed = changedArea(viewOf(previous.source), viewOf(image));
        if (!changed) {
            current.frame = previous.frame;
            return current;
        }
        auto frame = std::make_shared<RgbaFrame>(*previous.frame);
        current.scaler->rescale(image, current.scaler->affectedOutput(*changed), *frame);
        current.frame = std::move(frame);
        return current;
    }

    void share(std::size_t index, Scaled scaled) {
        {
            std::lock_guard lock(mutex_);
            scaled_[index] = std::move(scaled);
            scaledKnown_[index] = 1;
        }
        changed_.notify_all();
    }

    // Only frame `index` needs frame index - 1 scaled, so it is let go once taken.
    Scaled previousOf(std::size_t index) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || scaledKnown_[index - 1] != 0; });
        return std::exchange(scaled_[index - 1], Scaled{});
    }

    const FrameSource& source_;
    const GifEncodeOptions& options_;
    const std::size_t count_;
    const std::size_t window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::size_t next_ = 0;
    std::size_t written_ = 0;
    std::vector<Scaled> scaled_;
    std::vector<char> scaledKnown_;
    std::map<std::size_t, Outcome> done_;
    std::vector<std::thread> workers_;
};

int threadCountFor(const GifEncodeOptions& options, std::size_t frames) {
    const int wanted = options.threads > 0 ? options.threads : platform::usableCoreCount();
    return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1, frames));
}

GifEncodeResult writeFrames(const FrameSource& source, const GifEncodeOptions& options, int fd,
                            const GifProgress& progress, const std::atomic<bool>* cancelled) {
    const std::size_t count = source.frameCount();
    GifFileWriter writer(fd, options.width, options.height);
    if (!writer.ok()) {
        return writer.writeErrno() ? writeFailure("GIF header", writer.writeErrno())
                                   : failure(GifEncodeStatus::WriteFailed, writer.error());
    }
    Pipeline pipeline(source, options, threadCountFor(options, count));
    for (std::size_t index = 0; index < count; ++index) {
        if (cancelled && cancelled->load()) {
            return failure(GifEncodeStatus::Cancelled, "cancelled");
        }
        IndexedFrame frame;
        if (std::optional<GifEncodeResult> stopped = pipeline.take(index, frame, cancelled)) {
            return *stopped;
        }
        if (!writer.writeFrame(frame, gifDelayHundredths(index, options.frameRate))) {
            return writer.writeErrno() ? writeFailure("GIF frame", writer.writeErrno())
                                       : failure(GifEncodeStatus::WriteFailed, writer.error());
        }
        if (progress) {
            progress(index + 1, count);
        }
    }
    if (!writer.finish()) {
        return writer.writeErrno() ? writeFailure("GIF trailer", writer.writeErrno())
                                   : failure(GifEncodeStatus::WriteFailed, writer.error());
    }
    return {};
}

}  // namespace

GifEncodeResult encodeGif(const FrameSource& source, const GifEncodeOptions& options,
                          const GifProgress& progress, const std::atomic<bool>* cancelled) {
    if (std::optional<GifEncodeResult> invalid = checkRequest(source, options)) {
        return *invalid;
    }
    std::string temporaryPath;
    const int fd = framestore::createTemporaryFileBeside(options.outputPath, temporaryPath);
    if (fd < 0) {
        return writeFailure("cannot create a file beside " + options.outputPath, errno);
    }
    GifEncodeResult result = writeFrames(source, options, fd, progress, cancelled);
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (::close(fd) != 0 && result.written()) {
        result = writeFailure("closing the GIF", errno);
    }
    if (result.written() && ::rename(temporaryPath.c_str(), options.outputPath.c_str()) != 0) {
        result = writeFailure("cannot move the GIF to " + options.outputPath, errno);
    }
    if (!result.written()) {
        ::unlink(temporaryPath.c_str());
    }
    return result;
}

}  // namespace gifencoder
