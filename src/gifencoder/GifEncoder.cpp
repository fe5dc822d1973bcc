#include "gifencoder/GifEncoder.h"

#include <dlfcn.h>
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
#include "gifencoder/FramePacker.h"
#include "gifencoder/FrameScaling.h"
#include "gifencoder/GifFileWriter.h"
#include "gifencoder/GifQuality.h"
#include "platform/desktop/UsableCores.h"

namespace gifencoder {

namespace {

constexpr int kMaxGifDimension = 65535;

// libimagequant splits some of its work over OpenMP threads. The pool already keeps every usable
// core busy, and teams nested on the same cores only add switching and spinning, so each pool
// thread asks for teams of one (the call is thread-local; absent without OpenMP).
void oneOpenMpThreadForThisThread() {
    using SetThreads = void (*)(int);
    static const auto setThreads =
        reinterpret_cast<SetThreads>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (setThreads) {
        setThreads(1);
    }
}

GifEncodeResult failure(GifEncodeStatus status, std::string detail, std::size_t frame = 0,
                        int errorNumber = 0) {
    return {status, frame, errorNumber, std::move(detail)};
}

GifEncodeResult writeFailure(const std::string& what, int errorNumber) {
    return failure(GifEncodeStatus::WriteFailed, what + ": " + std::strerror(errorNumber), 0,
                   errorNumber);
}

std::vector<std::chrono::microseconds> durationsOf(const FrameSource& source) {
    std::vector<std::chrono::microseconds> durations;
    durations.reserve(source.frameCount());
    for (std::size_t index = 0; index < source.frameCount(); ++index) {
        durations.push_back(source.duration(index));
    }
    return durations;
}

std::optional<GifEncodeResult> checkRequest(const FrameSource& source,
                                            const GifEncodeOptions& options,
                                            const std::optional<std::vector<int>>& delays) {
    if (source.frameCount() == 0) {
        return failure(GifEncodeStatus::InvalidRequest, "no frames to encode");
    }
    if (options.width < 1 || options.height < 1 || options.width > kMaxGifDimension ||
        options.height > kMaxGifDimension) {
        return failure(GifEncodeStatus::InvalidRequest, "output size out of range");
    }
    if (!delays) {
        return failure(GifEncodeStatus::InvalidRequest, "a duration out of range");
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
        oneOpenMpThreadForThisThread();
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
    // next frame to start from, and the colours the GIF was last told for each pixel.
    struct Scaled {
        platform::Image source;
        std::shared_ptr<const RgbaFrame> frame;
        std::shared_ptr<const OutputScaler> scaler;
        std::shared_ptr<const RgbaFrame> reference;
    };

    // A shrunk picture has many near shades where the source had one edge: kept exactly they
    // make each frame's palette and its codes larger than the eye can tell. So when shrinking,
    // the frames after the first aim a little below the quantiser's best, and a pixel that moved
    // by at most two levels stays as it is shown. The first frame, and pictures kept at their
    // size, whose flat colours a palette holds exactly, are quantised at their best.
    static constexpr int kShrunkQuality = 96;
    static constexpr int kShrunkTolerance = 2;

    QuantiseSettings settingsFor(std::size_t index, const platform::Image& image) const {
        QuantiseSettings settings{options_.dither, options_.speed};
        const auto output = static_cast<std::int64_t>(options_.width) * options_.height;
        const auto input = static_cast<std::int64_t>(image.pixelWidth()) * image.pixelHeight();
        if (output < input && index > 0) {
            settings.maxQuality = kShrunkQuality;
            settings.tolerance = kShrunkTolerance;
        }
        settings.maxQuality = quantiserQualityFor(options_.quality, settings.maxQuality);
        settings.tolerance = std::max(settings.tolerance, toleranceFor(options_.quality));
        settings.maxColours = coloursFor(options_.maxColours);
        return settings;
    }

    // Pixels within the tolerance are not drawn again, so they are compared with the colour last
    // drawn rather than with the frame before: slow drifts are drawn once they add up.
    static std::shared_ptr<const RgbaFrame> referenceAfter(
        const std::shared_ptr<const RgbaFrame>& reference,
        const std::shared_ptr<const RgbaFrame>& current, int tolerance) {
        if (!reference || tolerance <= 0 || reference->width != current->width ||
            reference->height != current->height) {
            return current;
        }
        std::optional<PixelArea> changed = changedArea(*reference, *current, tolerance);
        if (!changed) {
            return reference;
        }
        auto updated = std::make_shared<RgbaFrame>(*reference);
        for (int y = changed->y; y < changed->y + changed->height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * current->width * 4;
            for (int x = changed->x; x < changed->x + changed->width; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 4;
                if (differsBeyond(&updated->rgba[at], &current->rgba[at], tolerance)) {
                    std::memcpy(&updated->rgba[at], &current->rgba[at], 4);
                }
            }
        }
        return updated;
    }

    Outcome encodeFrame(std::size_t index) {
        const platform::Image image = source_.frame(index);
        if (image.isEmpty()) {
            share(index, {});
            if (index == 0) {
                shareFirst(nullptr, nullptr);
            }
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
        const QuantiseSettings settings = settingsFor(index, image);
        current.reference = referenceAfter(previous.reference, current.frame, settings.tolerance);
        share(index, current);
        std::optional<Redraw> redraw;
        if (index > 0 && index <= kRefinedBands) {
            redraw = refinement(index, *current.frame, *previous.frame);
        }
        std::optional<IndexedFrame> frame = quantiseChange(*current.frame, previous.reference.get(),
                                                           settings, redraw ? &*redraw : nullptr);
        if (index == 0) {
            shareFirst(frame ? current.frame : nullptr,
                       frame ? std::make_shared<RgbaFrame>(shownPixels(*frame)) : nullptr);
        }
        if (!frame) {
            return {std::nullopt,
                    failure(GifEncodeStatus::QuantiseFailed, "quantiser failed", index)};
        }
        return {std::move(frame), std::nullopt};
    }

    // Only what changed in the source since the frame before is scaled again.
    Scaled scaledAfter(const Scaled& previous, const platform::Image& image) const {
        Scaled current{image, nullptr, previous.scaler, nullptr};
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

    // The first frame's one palette cannot hold every colour of a detailed picture. The frames
    // after it each draw again, in one band of rows, the pixels that have not changed since but
    // show far from their colour, so the picture sharpens over the first few frames.
    static constexpr std::size_t kRefinedBands = 24;
    static constexpr int kRedrawError = 12;  // squared error over the three channels

    std::optional<Redraw> refinement(std::size_t index, const RgbaFrame& current,
                                     const RgbaFrame& previous) {
        std::shared_ptr<const RgbaFrame> first;
        std::shared_ptr<const RgbaFrame> shown;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || firstKnown_; });
            first = firstScaled_;
            shown = firstShown_;
        }
        if (!first || !shown || first->width != current.width || first->height != current.height) {
            return std::nullopt;
        }
        const int top = static_cast<int>((index - 1) * current.height / kRefinedBands);
        const int bottom = static_cast<int>(index * current.height / kRefinedBands);
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(current.width) * (bottom - top));
        int left = current.width, right = -1, maskTop = bottom, maskBottom = top - 1;
        for (int y = top; y < bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * current.width * 4;
            for (int x = 0; x < current.width; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 4;
                const std::uint8_t* now = &current.rgba[at];
                if (std::memcmp(now, &previous.rgba[at], 4) != 0 ||
                    std::memcmp(now, &first->rgba[at], 4) != 0) {
                    continue;  // drawn anyway, or shown from a later frame
                }
                int error = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = int(now[c]) - int(shown->rgba[at + c]);
                    error += d * d;
                }
                if (error > kRedrawError) {
                    mask[static_cast<std::size_t>(y - top) * current.width + x] = 1;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    maskTop = std::min(maskTop, y);
                    maskBottom = std::max(maskBottom, y);
                }
            }
        }
        if (right < 0) {
            return std::nullopt;
        }
        Redraw redraw{{left, maskTop, right - left + 1, maskBottom - maskTop + 1}, {}};
        redraw.mask.resize(static_cast<std::size_t>(redraw.area.width) * redraw.area.height);
        for (int y = 0; y < redraw.area.height; ++y) {
            std::memcpy(&redraw.mask[static_cast<std::size_t>(y) * redraw.area.width],
                        &mask[static_cast<std::size_t>(maskTop - top + y) * current.width + left],
                        static_cast<std::size_t>(redraw.area.width));
        }
        return redraw;
    }

    void shareFirst(std::shared_ptr<const RgbaFrame> scaled,
                    std::shared_ptr<const RgbaFrame> shown) {
        {
            std::lock_guard lock(mutex_);
            firstScaled_ = std::move(scaled);
            firstShown_ = std::move(shown);
            firstKnown_ = true;
        }
        changed_.notify_all();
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
    bool firstKnown_ = false;
    std::shared_ptr<const RgbaFrame> firstScaled_;
    std::shared_ptr<const RgbaFrame> firstShown_;
    std::vector<char> scaledKnown_;
    std::map<std::size_t, Outcome> done_;
    std::vector<std::thread> workers_;
};

int threadCountFor(const GifEncodeOptions& options, std::size_t frames) {
    const int wanted = options.threads > 0 ? options.threads : platform::usableCoreCount();
    return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1, frames));
}

GifEncodeResult writeFrames(const FrameSource& source, const GifEncodeOptions& options,
                            const std::vector<int>& delays, int fd, const GifProgress& progress,
                            const std::atomic<bool>* cancelled) {
    const std::size_t count = source.frameCount();
    GifFileWriter writer(fd, options.width, options.height);
    if (!writer.ok()) {
        return writeFailure("GIF header", writer.writeErrno());
    }
    FramePacker packer(options.width, options.height, lossyBoundFor(options.quality),
                       options.packTightly);
    Pipeline pipeline(source, options, threadCountFor(options, count));
    for (std::size_t index = 0; index < count; ++index) {
        if (cancelled && cancelled->load()) {
            return failure(GifEncodeStatus::Cancelled, "cancelled");
        }
        IndexedFrame frame;
        if (std::optional<GifEncodeResult> stopped = pipeline.take(index, frame, cancelled)) {
            return *stopped;
        }
        if (!writer.writeFrame(packer.pack(frame), delays[index])) {
            return writeFailure("GIF frame", writer.writeErrno());
        }
        if (progress) {
            progress(index + 1, count);
        }
    }
    if (!writer.finish()) {
        return writeFailure("GIF trailer", writer.writeErrno());
    }
    return {};
}

}  // namespace

GifEncodeResult encodeGif(const FrameSource& source, const GifEncodeOptions& options,
                          const GifProgress& progress, const std::atomic<bool>* cancelled) {
    const std::optional<std::vector<int>> delays = gifDelaysHundredths(durationsOf(source));
    if (std::optional<GifEncodeResult> invalid = checkRequest(source, options, delays)) {
        return *invalid;
    }
    std::string temporaryPath;
    const int fd = framestore::createTemporaryFileBeside(options.outputPath, temporaryPath);
    if (fd < 0) {
        return writeFailure("cannot create a file beside " + options.outputPath, errno);
    }
    GifEncodeResult result = writeFrames(source, options, *delays, fd, progress, cancelled);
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
