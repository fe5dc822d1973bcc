#include "export/VideoEncoder.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>

#include "export/Log.h"
#include "export/VaapiDevice.h"
#include "export/VideoWriter.h"

namespace exporting {

namespace {

// What is left of a failed or cancelled encode goes; only a file this encode could have made.
void removeOutput(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::filesystem::remove(path, error);
    }
}

VideoEncodeResult encodeWith(const gifencoder::FrameSource& source,
                             const VideoEncodeOptions& options, const EncoderCandidate& encoder,
                             AVBufferRef* device, const VideoEncodeProgress& progress,
                             const std::atomic<bool>* cancelled, bool& opened) {
    VideoWriter writer(options, encoder);
    const bool ready = writer.open(device);
    opened = writer.opened();
    if (!ready) {
        return writer.result();
    }
    const std::size_t total = source.frameCount();
    // The next frame is read (unpacked from memory or a file) and converted while this one is
    // encoded.
    struct Prepared {
        bool readable = false;
        libav::Frame picture;
    };
    auto prepare = [&source, &writer](std::size_t k) {
        return std::async(std::launch::async, [&source, &writer, k] {
            Prepared prepared;
            const platform::Image image = source.frame(k);
            prepared.readable = !image.isEmpty();
            if (prepared.readable) {
                prepared.picture = writer.picture(image);
            }
            return prepared;
        });
    };
    std::future<Prepared> next = prepare(0);
    for (std::size_t k = 0; k < total; ++k) {
        Prepared frame = next.get();
        if (k + 1 < total) {
            next = prepare(k + 1);
        }
        if (cancelled && cancelled->load()) {
            VideoEncodeResult stopped = writer.result();
            stopped.status = VideoEncodeResult::Status::Cancelled;
            return stopped;
        }
        if (!frame.readable) {
            VideoEncodeResult unreadable = writer.result();
            unreadable.status = VideoEncodeResult::Status::UnreadableFrame;
            unreadable.frameIndex = k;
            return unreadable;
        }
        if (!writer.write(std::move(frame.picture), source.duration(k))) {
            return writer.result();
        }
        if (progress) {
            progress(k + 1, total);
        }
    }
    writer.finish();
    return writer.result();
}

// Another encoder may do where this one is missing, refused the settings, or (on the graphics
// card) failed at any point; the file's own failures, a bad frame and Cancel end the export.
bool anotherMayDo(const VideoEncodeResult& result, const EncoderCandidate& encoder, bool opened) {
    switch (result.status) {
        case VideoEncodeResult::Status::EncoderMissing:
            return true;
        case VideoEncodeResult::Status::EncodeFailed:
            return encoder.hardware || !opened;
        default:
            return false;
    }
}

}  // namespace

VideoEncodeResult encodeVideo(const gifencoder::FrameSource& source,
                              const VideoEncodeOptions& options,
                              const VideoEncodeProgress& progress,
                              const std::atomic<bool>* cancelled) {
    // The encoders' own chatter stays out of the app's output; failures come back as results.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    const VideoCodec codec = codecFor(options.container, options.webmCodec);
    libav::Buffer device;
    bool deviceTried = false;
    VideoEncodeResult result;
    result.status = VideoEncodeResult::Status::EncoderMissing;
    // Said when every encoder fails: a refusal tells more than a missing encoder after it.
    std::optional<VideoEncodeResult> refusal;
    for (const EncoderCandidate& encoder : encoderCandidates(codec, options.hardware)) {
        if (encoder.hardware && !deviceTried) {
            deviceTried = true;
            std::string why;
            device = openVaapiDevice(vaapiDevicePath(options.hardwareDevice), why);
            if (!device) {
                qCInfo(lcExport, "no hardware encoding (%s); encoding in software", why.c_str());
            }
        }
        if (encoder.hardware && !device) {
            continue;
        }
        bool opened = false;
        result = encodeWith(source, options, encoder, device.get(), progress, cancelled, opened);
        if (result.written()) {
            qCInfo(lcExport, "%s wrote %dx%d", encoder.name.c_str(), result.width, result.height);
            return result;
        }
        removeOutput(options.outputPath);
        if (!anotherMayDo(result, encoder, opened)) {
            return result;
        }
        qCInfo(lcExport, "%s cannot encode (%s); trying the next encoder", encoder.name.c_str(),
               result.detail.c_str());
        if (result.status != VideoEncodeResult::Status::EncoderMissing && !encoder.hardware) {
            refusal = result;
        }
    }
    return refusal.value_or(result);
}

bool canEncode(VideoCodec codec) {
    for (const EncoderCandidate& encoder : encoderCandidates(codec, false)) {
        if (avcodec_find_encoder_by_name(encoder.name.c_str())) {
            return true;
        }
    }
    return false;
}

}  // namespace exporting
