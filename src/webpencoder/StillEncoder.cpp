#include "webpencoder/StillEncoder.h"

#include <webp/encode.h>

#include <cstring>

namespace webpencoder {

namespace {

int keepGoing(int /*percent*/, const WebPPicture* picture) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(picture->user_data);
    return cancelled && cancelled->load() ? 0 : 1;
}

const char* errorText(WebPEncodingError error) {
    switch (error) {
        case VP8_ENC_ERROR_OUT_OF_MEMORY:
        case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY:
            return "out of memory";
        case VP8_ENC_ERROR_BAD_DIMENSION:
            return "bad dimension";
        case VP8_ENC_ERROR_PARTITION0_OVERFLOW:
        case VP8_ENC_ERROR_PARTITION_OVERFLOW:
            return "partition overflow";
        case VP8_ENC_ERROR_FILE_TOO_BIG:
            return "file too big";
        default:
            return "encoding failed";
    }
}

// The picture and its output, released whichever way the encode ends.
class Encoding {
  public:
    Encoding() {
        WebPPictureInit(&picture_);
        WebPMemoryWriterInit(&writer_);
    }
    ~Encoding() {
        WebPPictureFree(&picture_);
        WebPMemoryWriterClear(&writer_);
    }
    Encoding(const Encoding&) = delete;
    Encoding& operator=(const Encoding&) = delete;

    bool load(const SubFrame& frame) {
        picture_.use_argb = 1;
        picture_.width = frame.area.width;
        picture_.height = frame.area.height;
        if (!WebPPictureAlloc(&picture_)) {
            return false;
        }
        const auto width = static_cast<std::size_t>(frame.area.width);
        for (int y = 0; y < frame.area.height; ++y) {
            std::memcpy(picture_.argb + static_cast<std::size_t>(y) * picture_.argb_stride,
                        frame.argb.data() + static_cast<std::size_t>(y) * width, width * 4);
        }
        return true;
    }

    Still encode(const WebPConfig& config, const std::atomic<bool>* cancelled) {
        picture_.writer = WebPMemoryWrite;
        picture_.custom_ptr = &writer_;
        picture_.progress_hook = keepGoing;
        picture_.user_data = const_cast<std::atomic<bool>*>(cancelled);
        Still still;
        if (!WebPEncode(&config, &picture_)) {
            if (picture_.error_code == VP8_ENC_ERROR_USER_ABORT) {
                still.status = Still::Status::Cancelled;
            } else {
                still.status = Still::Status::Failed;
                still.detail = errorText(picture_.error_code);
            }
            return still;
        }
        still.webp.assign(writer_.mem, writer_.mem + writer_.size);
        return still;
    }

  private:
    WebPPicture picture_{};
    WebPMemoryWriter writer_{};
};

}  // namespace

Still encodeStill(const SubFrame& frame, const StillOptions& options,
                  const std::atomic<bool>* cancelled) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        return {Still::Status::Failed, {}, "libwebp version mismatch"};
    }
    config.lossless = options.lossless ? 1 : 0;
    config.quality = options.quality;
    config.method = options.method;
    if (!WebPValidateConfig(&config)) {
        return {Still::Status::Failed, {}, "invalid encoder settings"};
    }
    Encoding encoding;
    if (!encoding.load(frame)) {
        return {Still::Status::Failed, {}, "out of memory"};
    }
    return encoding.encode(config, cancelled);
}

}  // namespace webpencoder
