#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "export/VideoFormat.h"
#include "gifencoder/FrameSource.h"

// A video or APNG file written from frames in memory through libavcodec and libavformat.
namespace exporting {

struct VideoEncodeOptions {
    std::string outputPath;
    VideoContainer container = VideoContainer::Mp4;
    // The WebM's codec: Vp9 or Av1.
    VideoCodec webmCodec = VideoCodec::Vp9;
    // The wanted size; 4:2:0 codecs get it made even (encodedSize()).
    int width = 0;
    int height = 0;
    VideoQuality quality = VideoQuality::Medium;
    // The rate the frames are meant to play at, a hint for the encoder's rate control; each
    // frame keeps its own duration whatever it is.
    int nominalRate = 30;
    // The graphics card's encoder where one works, else software by itself.
    bool hardware = true;
    // The VA-API render node to use; empty: $VANTELO_VAAPI_DEVICE, else the first
    // /dev/dri/renderD* there is.
    std::string hardwareDevice;
};

struct VideoEncodeResult {
    enum class Status {
        Written,
        Cancelled,
        UnreadableFrame,  // frameIndex could not be read
        EncoderMissing,   // no encoder for the codec in this libavcodec
        EncodeFailed,     // the encoder refused the frames or the settings
        WriteFailed,      // the file could not be written (errorNumber, when known)
    };
    Status status = Status::EncodeFailed;
    std::size_t frameIndex = 0;
    int errorNumber = 0;
    std::string detail;   // for the log
    std::string encoder;  // the encoder that wrote the file (or failed last)
    bool hardware = false;
    int width = 0;  // the size written
    int height = 0;
    bool written() const { return status == Status::Written; }
};

// Frames done so far out of all; called on the encoding thread.
using VideoEncodeProgress = std::function<void(std::size_t done, std::size_t total)>;

// Encodes every frame of `source` for its duration (scaled to the size, converted for the
// codec) into options.outputPath: the MP4 with its index first so that it plays while it loads.
// A hardware encoder that cannot be opened or fails is left for software, from the start.
// Stops soon after `cancelled` (may be null) is set; the target file is removed on any failure.
// Blocks until done.
VideoEncodeResult encodeVideo(const gifencoder::FrameSource& source,
                              const VideoEncodeOptions& options,
                              const VideoEncodeProgress& progress,
                              const std::atomic<bool>* cancelled);

// Whether this libavcodec can write the codec at all.
bool canEncode(VideoCodec codec);

}  // namespace exporting
