#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "export/LibavHandles.h"
#include "export/VideoEncoder.h"
#include "platform/Image.h"

namespace exporting {

// One encode into one file with one encoder: the container, the stream, the conversion of the
// frames and the packets' way into the file. open(), then write() for each frame in order, then
// finish(); any step that fails leaves the result's status and stops the rest.
class VideoWriter {
  public:
    VideoWriter(const VideoEncodeOptions& options, EncoderCandidate encoder);

    // False with result() saying why; `opened()` tells a refusal of the encoder (another may
    // do) from a failure of the file.
    bool open(AVBufferRef* hardwareDevice);
    bool opened() const { return encoderOpened_; }
    // The image scaled and converted for the encoder; null when that fails. May run on another
    // thread than the rest, one call at a time, while write() sends the frame before it.
    libav::Frame picture(const platform::Image& image);
    // Encodes a picture for its duration; a null one fails the encode.
    bool write(libav::Frame picture, std::chrono::microseconds duration);
    bool finish();
    const VideoEncodeResult& result() const { return result_; }

  private:
    bool openEncoder(const AVCodec* codec, AVBufferRef* hardwareDevice);
    bool openFile();
    bool sendFrame(AVFrame* frame);
    bool drainPackets();
    bool fail(VideoEncodeResult::Status status, int code, const std::string& what);

    VideoEncodeOptions options_;
    EncoderCandidate encoder_;
    VideoCodec codec_;
    VideoSize size_;
    AVPixelFormat softwareFormat_ = AV_PIX_FMT_YUV420P;
    libav::Output output_;
    libav::CodecContext context_;
    AVStream* stream_ = nullptr;
    libav::Scaler scaler_;
    libav::Packet packet_;
    bool encoderOpened_ = false;
    // The next frame's start, and each frame's duration by its start, in the codec's ticks: an
    // encoder that reorders frames returns packets without their durations.
    std::chrono::microseconds elapsed_{0};
    std::chrono::microseconds lastDuration_{0};
    std::map<std::int64_t, std::int64_t> durations_;
    VideoEncodeResult result_;
};

}  // namespace exporting
