#pragma once

#include <string>

#include "export/SizeEstimate.h"
#include "export/VideoEncoder.h"
#include "gifencoder/GifEncoder.h"
#include "webpencoder/WebpEncoder.h"

// The export's encoders as sample encoders for the size estimate: each makes the clip into a
// file in a scratch folder of its own, exactly as the export would, and says how big it is.
namespace exporting {

// The built-in GIF encoder with the export's options; the output path is the scratch folder's.
SampleEncoder builtInGifSampleEncoder(gifencoder::GifEncodeOptions options,
                                      const std::string& scratchFolder);

// The three ffmpeg runs: the palette made once, as the export makes it, from the first frames of
// `file` (the whole file's frames; written at the palette clip's size, which is all the palette
// run looks at), then each clip's GIF at width × height.
SampleEncoder ffmpegGifSampleEncoder(const std::string& ffmpegPath, int width, int height,
                                     std::shared_ptr<const gifencoder::FrameSource> file,
                                     const std::string& scratchFolder);

// img2webp over the clip's frames scaled to width × height, with the export's loop count.
SampleEncoder img2webpSampleEncoder(const std::string& img2webpPath, int width, int height,
                                    const std::string& loopText, const std::string& scratchFolder);

// The built-in WebP encoder with the export's options, in memory.
SampleEncoder builtInWebpSampleEncoder(webpencoder::WebpEncodeOptions options);

// The video encoders' rate control and references reach dozens of frames ahead: their samples
// are fewer, longer runs, each a clip of its own that starts on a keyframe as the file does.
inline constexpr SamplePlan kVideoSamplePlan{.runs = 3, .runLength = 33, .runsApart = true};

// encodeVideo with the export's options into a file in the scratch folder; to be estimated
// with kVideoSamplePlan.
SampleEncoder videoSampleEncoder(VideoEncodeOptions options, const std::string& scratchFolder);

}  // namespace exporting
