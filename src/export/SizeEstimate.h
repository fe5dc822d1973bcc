#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gifencoder/FrameSource.h"

// The size of a file before it is made: a few short stretches of its frames are encoded with the
// export's own encoder and the bytes per frame they show are extrapolated to all of the frames.
namespace exporting {

// A stretch of consecutive output frames.
struct SampleRun {
    std::size_t first = 0;
    std::size_t count = 0;
    friend bool operator==(const SampleRun&, const SampleRun&) = default;
};

// How much of the output the estimate encodes: `runs` stretches of `runLength` frames.
struct SamplePlan {
    std::size_t runs = 6;
    // Eight steps a run: a change every second or fourth frame (typing, a blinking caret)
    // falls on a run's steps as often as on the whole file's.
    std::size_t runLength = 9;
    // Each run encoded as a clip of its own, against its first frame alone, instead of the runs
    // one after another against the cuts: for encoders that meet a jump between runs with a
    // keyframe in one clip and not in the other (video).
    bool runsApart = false;
};

// The stretches of a file of `frameCount` frames that the estimate encodes: each in the middle
// of one of `plan.runs` equal parts, so that a busy part anywhere counts; one run of all frames
// when the file is not longer than the runs together.
std::vector<SampleRun> sampleRuns(std::size_t frameCount, const SamplePlan& plan);

// The frames of `source` at `positions`, in that order, each with its own duration.
std::shared_ptr<const gifencoder::FrameSource> pickedFrames(
    std::shared_ptr<const gifencoder::FrameSource> source, std::vector<std::size_t> positions);

// The encoded sizes the extrapolation works from.
struct SampleBytes {
    std::uint64_t runs = 0;   // the runs one after another
    std::uint64_t cuts = 0;   // the first frame of each run one after another
    std::uint64_t first = 0;  // the file's first frame alone
};

// The whole file's size: the cost of the first frame plus, for every frame after it, the bytes
// a frame costs after the frame before. The runs clip holds each run's steps plus the jumps
// between runs; the cuts clip holds the same jumps alone, so their difference is what the steps
// within the runs cost. With runs apart, `runs` and `cuts` are the sums over the runs' clips
// and their first frames' clips.
std::uint64_t extrapolatedBytes(const SampleBytes& bytes, const std::vector<SampleRun>& runs,
                                std::size_t frameCount);

// One encode of a clip with the export's encoder and settings: its bytes, or nothing when the
// encoder failed or was cancelled. Called on the estimate's thread, the runs clip first, for
// one estimate at a time.
using SampleEncoder = std::function<std::optional<std::uint64_t>(
    const gifencoder::FrameSource& clip, const std::atomic<bool>* cancelled)>;

struct SizeEstimate {
    enum class Status { Estimated, Cancelled, Failed };
    Status status = Status::Failed;
    std::uint64_t bytes = 0;
    bool estimated() const { return status == Status::Estimated; }
};

// The estimated size of the file `encode` would make of all of `frames`. Blocks; `cancelled`
// (may be null) is read between encodes and by the encoder.
SizeEstimate estimateSize(std::shared_ptr<const gifencoder::FrameSource> frames,
                          const SampleEncoder& encode, const std::atomic<bool>* cancelled,
                          const SamplePlan& plan = {});

}  // namespace exporting
