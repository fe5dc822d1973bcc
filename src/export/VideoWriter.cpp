#include "export/VideoWriter.h"

#include <cerrno>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
#include <libavutil/rational.h>
}

namespace exporting {

namespace {

constexpr AVRational kTicks{1, static_cast<int>(kVideoTimebase.ticksPerSecond)};

// libav's error codes are negated errno values where the system gave the error.
int systemError(int code) {
    const int error = AVUNERROR(code);
    return error > 0 && error < 4096 ? error : 0;
}

std::int64_t ticksOf(std::chrono::microseconds time) {
    return av_rescale(time.count(), kTicks.den, 1000000);
}

}  // namespace

VideoWriter::VideoWriter(const VideoEncodeOptions& options, EncoderCandidate encoder)
    : options_(options),
      encoder_(std::move(encoder)),
      codec_(codecFor(options.container, options.webmCodec)),
      size_(encodedSize(codec_, options.width, options.height)) {
    result_.encoder = encoder_.name;
    result_.hardware = encoder_.hardware;
    result_.width = size_.width;
    result_.height = size_.height;
    if (codec_ == VideoCodec::Apng) {
        softwareFormat_ = AV_PIX_FMT_RGB24;
    } else if (encoder_.hardware) {
        softwareFormat_ = AV_PIX_FMT_NV12;
    }
}

bool VideoWriter::fail(VideoEncodeResult::Status status, int code, const std::string& what) {
    result_.status = status;
    result_.errorNumber = code < 0 ? systemError(code) : 0;
    result_.detail = encoder_.name + ": " + what + (code < 0 ? ": " + libav::errorText(code) : "");
    return false;
}

bool VideoWriter::open(AVBufferRef* hardwareDevice) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder_.name.c_str());
    if (!codec) {
        return fail(VideoEncodeResult::Status::EncoderMissing, 0, "not in this libavcodec");
    }
    AVFormatContext* output = nullptr;
    const int made = avformat_alloc_output_context2(
        &output, nullptr, containerFormatName(options_.container), options_.outputPath.c_str());
    if (made < 0 || !output) {
        return fail(VideoEncodeResult::Status::EncodeFailed, made, "no such container");
    }
    output_.reset(output);
    if (!openEncoder(codec, hardwareDevice)) {
        return false;
    }
    encoderOpened_ = true;
    return openFile();
}

bool VideoWriter::openEncoder(const AVCodec* codec, AVBufferRef* hardwareDevice) {
    context_.reset(avcodec_alloc_context3(codec));
    packet_.reset(av_packet_alloc());
    if (!context_ || !packet_) {
        return fail(VideoEncodeResult::Status::EncodeFailed, AVERROR(ENOMEM), "allocation");
    }
    AVCodecContext& c = *context_;
    c.width = size_.width;
    c.height = size_.height;
    c.time_base = kTicks;
    c.framerate = {std::max(options_.nominalRate, 1), 1};
    c.sample_aspect_ratio = {1, 1};
    c.pix_fmt = softwareFormat_;
    // The encoder's own threads, as many as the usable cores (libavcodec's default is one).
    c.thread_count = 0;
    if (codec_ != VideoCodec::Apng) {
        // Screen pictures are sRGB; players take HD video untagged as BT.709 too.
        c.colorspace = AVCOL_SPC_BT709;
        c.color_primaries = AVCOL_PRI_BT709;
        c.color_trc = AVCOL_TRC_BT709;
        c.color_range = AVCOL_RANGE_MPEG;
    }
    if (codec_ == VideoCodec::H264) {
        // High profile, 4:2:0, 8 bits: what browsers and chat apps play.
        c.profile = FF_PROFILE_H264_HIGH;
    }
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) {
        c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (encoder_.hardware) {
        if (!hardwareDevice) {
            return fail(VideoEncodeResult::Status::EncodeFailed, 0, "no hardware device");
        }
        libav::Buffer frames(av_hwframe_ctx_alloc(hardwareDevice));
        if (!frames) {
            return fail(VideoEncodeResult::Status::EncodeFailed, AVERROR(ENOMEM), "frame pool");
        }
        auto* pool = reinterpret_cast<AVHWFramesContext*>(frames->data);
        pool->format = AV_PIX_FMT_VAAPI;
        pool->sw_format = softwareFormat_;
        pool->width = size_.width;
        pool->height = size_.height;
        pool->initial_pool_size = 20;
        if (const int ready = av_hwframe_ctx_init(frames.get()); ready < 0) {
            return fail(VideoEncodeResult::Status::EncodeFailed, ready, "frame pool");
        }
        c.pix_fmt = AV_PIX_FMT_VAAPI;
        c.hw_frames_ctx = av_buffer_ref(frames.get());
    }
    AVDictionary* settings = nullptr;
    for (const auto& [key, value] : encoderOptions(encoder_.name, options_.quality)) {
        av_dict_set(&settings, key.c_str(), value.c_str(), 0);
    }
    if (encoder_.name == "libx264") {
        av_dict_set(&settings, "profile", "high", 0);
    }
    const int opened = avcodec_open2(context_.get(), codec, &settings);
    av_dict_free(&settings);
    if (opened < 0) {
        return fail(VideoEncodeResult::Status::EncodeFailed, opened, "cannot open the encoder");
    }
    stream_ = avformat_new_stream(output_.get(), nullptr);
    if (!stream_) {
        return fail(VideoEncodeResult::Status::EncodeFailed, AVERROR(ENOMEM), "stream");
    }
    stream_->time_base = kTicks;
    stream_->avg_frame_rate = c.framerate;
    if (const int copied = avcodec_parameters_from_context(stream_->codecpar, context_.get());
        copied < 0) {
        return fail(VideoEncodeResult::Status::EncodeFailed, copied, "stream parameters");
    }
    return true;
}

bool VideoWriter::openFile() {
    if (!(output_->oformat->flags & AVFMT_NOFILE)) {
        if (const int opened =
                avio_open(&output_->pb, options_.outputPath.c_str(), AVIO_FLAG_WRITE);
            opened < 0) {
            return fail(VideoEncodeResult::Status::WriteFailed, opened, options_.outputPath);
        }
    }
    AVDictionary* settings = nullptr;
    if (options_.container == VideoContainer::Mp4) {
        // The index goes before the frames: the file plays while it loads.
        av_dict_set(&settings, "movflags", "+faststart", 0);
    }
    if (options_.container == VideoContainer::Apng) {
        av_dict_set(&settings, "plays", "0", 0);  // loops forever, as the GIF does
    }
    const int written = avformat_write_header(output_.get(), &settings);
    av_dict_free(&settings);
    if (written < 0) {
        return fail(VideoEncodeResult::Status::WriteFailed, written, "header");
    }
    return true;
}

libav::Frame VideoWriter::picture(const platform::Image& image) {
    const int flags = image.pixelWidth() == size_.width && image.pixelHeight() == size_.height
                          ? SWS_POINT
                          : SWS_LANCZOS;
    // The frames are opaque: the alpha byte is padding.
    SwsContext* scaler = sws_getCachedContext(
        scaler_.release(), image.pixelWidth(), image.pixelHeight(), AV_PIX_FMT_BGR0, size_.width,
        size_.height, softwareFormat_, flags | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
        nullptr, nullptr);
    scaler_.reset(scaler);
    libav::Frame converted(av_frame_alloc());
    if (!scaler || !converted) {
        return nullptr;
    }
    if (codec_ != VideoCodec::Apng) {
        sws_setColorspaceDetails(scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    }
    converted->format = softwareFormat_;
    converted->width = size_.width;
    converted->height = size_.height;
    if (av_frame_get_buffer(converted.get(), 0) < 0) {
        return nullptr;
    }
    const std::uint8_t* const source[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int sourceStride[4] = {image.stride(), 0, 0, 0};
    sws_scale(scaler, source, sourceStride, 0, image.pixelHeight(), converted->data,
              converted->linesize);
    return converted;
}

bool VideoWriter::write(libav::Frame picture, std::chrono::microseconds duration) {
    if (!picture) {
        return fail(VideoEncodeResult::Status::EncodeFailed, AVERROR(ENOMEM), "conversion");
    }
    const std::int64_t start = ticksOf(elapsed_);
    elapsed_ += duration;
    lastDuration_ = duration;
    picture->pts = start;
    durations_[start] = std::max<std::int64_t>(ticksOf(elapsed_) - start, 1);
    if (!encoder_.hardware) {
        return sendFrame(picture.get());
    }
    libav::Frame onCard(av_frame_alloc());
    if (!onCard) {
        return fail(VideoEncodeResult::Status::EncodeFailed, AVERROR(ENOMEM), "frame");
    }
    if (const int got = av_hwframe_get_buffer(context_->hw_frames_ctx, onCard.get(), 0); got < 0) {
        return fail(VideoEncodeResult::Status::EncodeFailed, got, "hardware frame");
    }
    if (const int moved = av_hwframe_transfer_data(onCard.get(), picture.get(), 0); moved < 0) {
        return fail(VideoEncodeResult::Status::EncodeFailed, moved, "upload");
    }
    onCard->pts = start;
    return sendFrame(onCard.get());
}

bool VideoWriter::sendFrame(AVFrame* frame) {
    if (const int sent = avcodec_send_frame(context_.get(), frame); sent < 0) {
        return fail(VideoEncodeResult::Status::EncodeFailed, sent, "encoding");
    }
    return drainPackets();
}

bool VideoWriter::drainPackets() {
    for (;;) {
        const int received = avcodec_receive_packet(context_.get(), packet_.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return fail(VideoEncodeResult::Status::EncodeFailed, received, "encoding");
        }
        if (auto known = durations_.find(packet_->pts); known != durations_.end()) {
            packet_->duration = known->second;
            durations_.erase(known);
        }
        av_packet_rescale_ts(packet_.get(), context_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        if (const int written = av_interleaved_write_frame(output_.get(), packet_.get());
            written < 0) {
            return fail(VideoEncodeResult::Status::WriteFailed, written, "writing");
        }
    }
}

bool VideoWriter::finish() {
    if (!sendFrame(nullptr)) {
        return false;
    }
    if (options_.container == VideoContainer::Apng && lastDuration_.count() > 0) {
        // The muxer shows the last frame as long as the one before unless told its own time.
        // It stores the fraction as it is, in the 16 bits each side has in the file.
        AVRational delay{};
        av_reduce(&delay.num, &delay.den, lastDuration_.count(), 1000000, 65535);
        av_opt_set_q(output_->priv_data, "final_delay", delay, 0);
    }
    if (const int ended = av_write_trailer(output_.get()); ended < 0) {
        return fail(VideoEncodeResult::Status::WriteFailed, ended, "writing the end");
    }
    if (output_->pb) {
        avio_flush(output_->pb);
        if (output_->pb->error < 0) {
            return fail(VideoEncodeResult::Status::WriteFailed, output_->pb->error, "writing");
        }
        if (const int closed = avio_closep(&output_->pb); closed < 0) {
            return fail(VideoEncodeResult::Status::WriteFailed, closed, "closing");
        }
    }
    result_.status = VideoEncodeResult::Status::Written;
    return true;
}

}  // namespace exporting
