#pragma once

#include <memory>
#include <optional>
#include <string>

#include "export/Exporter.h"
#include "export/FrameTiming.h"
#include "export/SizeEstimate.h"
#include "export/VideoFormat.h"
#include "gifencoder/FrameSource.h"

namespace recording {
class CompressedFrameList;
}

// What the Save tab's estimates encode: the frames the export would write, at the size, rate and
// crop it would use, and the encoder it would run.
namespace exporting {

class ExportSettings;

struct EstimateInput {
    // The output frames in order, each for its delay, cropped, at the recording's size.
    std::shared_ptr<const gifencoder::FrameSource> frames;
    SampleEncoder encode;
};

// The rate the Save tab chooses for the job's frames.
std::uint64_t chosenRate(const ExportJob& job, const ExportSettings& settings);

// The export's frames at `rate` in `timebase`; nothing when there are too few. `playedRate`
// (may be null) gets the rate they play at, which may be below the one asked for.
std::shared_ptr<const gifencoder::FrameSource> exportFrames(
    const ExportJob& job, std::uint64_t rate, const recording::CompressedFrameList& held,
    Timebase timebase, std::uint64_t* playedRate = nullptr);

// The GIF by the encoder the Save tab chooses; nothing while no GIF could be made (no recording,
// too few frames, a size a GIF cannot have, no ffmpeg for the ffmpeg runs).
std::optional<EstimateInput> gifEstimateInput(const ExportJob& job, const ExportSettings& settings,
                                              const recording::CompressedFrameList& held,
                                              const std::string& scratchFolder);

// The WebP through img2webp; nothing while no WebP could be made.
std::optional<EstimateInput> webpEstimateInput(const ExportJob& job, const ExportSettings& settings,
                                               const recording::CompressedFrameList& held,
                                               const std::string& scratchFolder);

// The MP4, WebM or APNG as the video export writes it, in software; nothing while no such file
// could be made.
std::optional<EstimateInput> videoEstimateInput(VideoContainer container, const ExportJob& job,
                                                const ExportSettings& settings,
                                                const recording::CompressedFrameList& held,
                                                const std::string& scratchFolder);

}  // namespace exporting
