#include "export/SizeEstimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace exporting {
namespace {

class PickedFrames : public gifencoder::FrameSource {
  public:
    PickedFrames(std::shared_ptr<const gifencoder::FrameSource> source,
                 std::vector<std::size_t> positions)
        : source_(std::move(source)), positions_(std::move(positions)) {}

    std::size_t frameCount() const override { return positions_.size(); }
    platform::Image frame(std::size_t index) const override {
        return source_->frame(positions_.at(index));
    }
    std::chrono::microseconds duration(std::size_t index) const override {
        return source_->duration(positions_.at(index));
    }

  private:
    std::shared_ptr<const gifencoder::FrameSource> source_;
    std::vector<std::size_t> positions_;
};

bool isCancelled(const std::atomic<bool>* cancelled) {
    return cancelled != nullptr && cancelled->load();
}

std::vector<std::size_t> runPositions(const std::vector<SampleRun>& runs) {
    std::vector<std::size_t> positions;
    for (const SampleRun& run : runs) {
        for (std::size_t k = 0; k < run.count; ++k) {
            positions.push_back(run.first + k);
        }
    }
    return positions;
}

std::vector<std::size_t> cutPositions(const std::vector<SampleRun>& runs) {
    std::vector<std::size_t> positions;
    positions.reserve(runs.size());
    for (const SampleRun& run : runs) {
        positions.push_back(run.first);
    }
    return positions;
}

}  // namespace

std::vector<SampleRun> sampleRuns(std::size_t frameCount, const SamplePlan& plan) {
    const std::size_t runs = std::max<std::size_t>(plan.runs, 1);
    const std::size_t length = std::max<std::size_t>(plan.runLength, 2);
    if (frameCount <= runs * length) {
        return frameCount == 0 ? std::vector<SampleRun>{} : std::vector{SampleRun{0, frameCount}};
    }
    std::vector<SampleRun> chosen;
    for (std::size_t r = 0; r < runs; ++r) {
        // Centred in part r; each part is at least `length` long, so runs never overlap.
        const std::size_t partFirst = r * frameCount / runs;
        const std::size_t partEnd = (r + 1) * frameCount / runs;
        chosen.push_back({partFirst + (partEnd - partFirst - length) / 2, length});
    }
    return chosen;
}

std::shared_ptr<const gifencoder::FrameSource> pickedFrames(
    std::shared_ptr<const gifencoder::FrameSource> source, std::vector<std::size_t> positions) {
    return std::make_shared<PickedFrames>(std::move(source), std::move(positions));
}

std::uint64_t extrapolatedBytes(const SampleBytes& bytes, const std::vector<SampleRun>& runs,
                                std::size_t frameCount) {
    if (frameCount == 0) {
        return 0;
    }
    std::size_t steps = 0;
    for (const SampleRun& run : runs) {
        steps += run.count > 0 ? run.count - 1 : 0;
    }
    if (steps == 0) {
        return bytes.first;
    }
    const double stepBytes =
        bytes.runs > bytes.cuts
            ? static_cast<double>(bytes.runs - bytes.cuts) / static_cast<double>(steps)
            : 0.0;
    return bytes.first + static_cast<std::uint64_t>(
                             std::llround(stepBytes * static_cast<double>(frameCount - 1)));
}

SizeEstimate estimateSize(std::shared_ptr<const gifencoder::FrameSource> frames,
                          const SampleEncoder& encode, const std::atomic<bool>* cancelled,
                          const SamplePlan& plan) {
    const std::size_t count = frames->frameCount();
    const std::vector<SampleRun> runs = sampleRuns(count, plan);
    if (runs.empty()) {
        return {};
    }
    auto encoded = [&](std::vector<std::size_t> positions) -> std::optional<std::uint64_t> {
        if (isCancelled(cancelled)) {
            return std::nullopt;
        }
        return encode(*pickedFrames(frames, std::move(positions)), cancelled);
    };
    auto ended = [&] {
        return SizeEstimate{
            isCancelled(cancelled) ? SizeEstimate::Status::Cancelled : SizeEstimate::Status::Failed,
            0};
    };
    SampleBytes bytes;
    const bool wholeFile = runs.size() == 1 && runs.front().count == count;
    if (wholeFile || !plan.runsApart) {
        const std::optional<std::uint64_t> whole = encoded(runPositions(runs));
        if (!whole) {
            return ended();
        }
        if (wholeFile) {
            return {SizeEstimate::Status::Estimated, *whole};  // the whole file was made
        }
        bytes.runs = *whole;
    }
    if (plan.runsApart) {
        for (const SampleRun& run : runs) {
            const std::optional<std::uint64_t> alone = encoded(runPositions({run}));
            const std::optional<std::uint64_t> start = alone ? encoded({run.first}) : std::nullopt;
            if (!start) {
                return ended();
            }
            bytes.runs += *alone;
            bytes.cuts += *start;
        }
    } else {
        const std::optional<std::uint64_t> cuts = encoded(cutPositions(runs));
        if (!cuts) {
            return ended();
        }
        bytes.cuts = *cuts;
    }
    const std::optional<std::uint64_t> first = encoded({0});
    if (!first) {
        return ended();
    }
    bytes.first = *first;
    return {SizeEstimate::Status::Estimated, extrapolatedBytes(bytes, runs, count)};
}

}  // namespace exporting
