#include "export/ScaledFrames.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/FrameScaling.h"
#include "platform/desktop/UsableCores.h"

namespace exporting {

namespace {

platform::Image bgraOf(const gifencoder::RgbaFrame& frame) {
    std::vector<std::uint8_t> bgra(frame.rgba.size());
    for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
        bgra[i] = frame.rgba[i + 2];
        bgra[i + 1] = frame.rgba[i + 1];
        bgra[i + 2] = frame.rgba[i];
        bgra[i + 3] = 255;
    }
    return platform::Image::fromBgra(frame.width, frame.height, frame.width * 4, std::move(bgra));
}

// The threads' shared state: the next frame to take, the first failure, the count done.
class Work {
  public:
    Work(const gifencoder::FrameSource& source, int width, int height,
         const std::vector<std::string>& paths, const ScaledFramesProgress& progress,
         const std::atomic<bool>* cancelled)
        : source_(source),
          width_(width),
          height_(height),
          paths_(paths),
          progress_(progress),
          cancelled_(cancelled) {}

    void run() {
        std::optional<gifencoder::OutputScaler> scaler;
        while (std::optional<std::size_t> index = take()) {
            const platform::Image image = source_.frame(*index);
            if (image.isEmpty()) {
                fail(*index, ScaledFramesResult::Status::UnreadableFrame);
                return;
            }
            // Made again only for a frame of another size than the one before.
            if (!scaler || !scaler->fits(image)) {
                scaler.emplace(image.pixelWidth(), image.pixelHeight(), width_, height_);
            }
            if (!framestore::saveImage(bgraOf(scaler->scale(image)), paths_[*index],
                                       framestore::defaultPngEncoder())) {
                fail(*index, ScaledFramesResult::Status::WriteFailed);
                return;
            }
            frameDone();
        }
    }

    ScaledFramesResult result() const {
        if (failure_) {
            return *failure_;
        }
        if (done_ < paths_.size() && cancelled_ && cancelled_->load()) {
            return {ScaledFramesResult::Status::Cancelled, 0};
        }
        return {};
    }

  private:
    std::optional<std::size_t> take() {
        std::lock_guard lock(mutex_);
        if (failure_ || next_ >= paths_.size() || (cancelled_ && cancelled_->load())) {
            return std::nullopt;
        }
        return next_++;
    }

    void fail(std::size_t index, ScaledFramesResult::Status status) {
        std::lock_guard lock(mutex_);
        if (!failure_ || index < failure_->frameIndex) {
            failure_ = ScaledFramesResult{status, index};
        }
    }

    void frameDone() {
        std::lock_guard lock(mutex_);
        ++done_;
        if (progress_) {
            progress_(done_, paths_.size());
        }
    }

    const gifencoder::FrameSource& source_;
    const int width_;
    const int height_;
    const std::vector<std::string>& paths_;
    const ScaledFramesProgress& progress_;
    const std::atomic<bool>* cancelled_;
    std::mutex mutex_;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    std::optional<ScaledFramesResult> failure_;
};

}  // namespace

ScaledFramesResult writeScaledFrames(const gifencoder::FrameSource& source, int width, int height,
                                     const std::vector<std::string>& paths,
                                     const ScaledFramesProgress& progress,
                                     const std::atomic<bool>* cancelled, int threads) {
    const std::size_t count = std::min(source.frameCount(), paths.size());
    const std::vector<std::string> used(paths.begin(), paths.begin() + static_cast<long>(count));
    Work work(source, width, height, used, progress, cancelled);
    const int wanted = threads > 0 ? threads : platform::usableCoreCount();
    const auto workers = std::clamp<std::size_t>(static_cast<std::size_t>(wanted), 1,
                                                 std::max<std::size_t>(count, 1));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < workers; ++t) {
        pool.emplace_back([&work] { work.run(); });
    }
    work.run();
    for (std::thread& thread : pool) {
        thread.join();
    }
    return work.result();
}

}  // namespace exporting
