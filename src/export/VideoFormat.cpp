#include "export/VideoFormat.h"

#include <algorithm>
#include <cmath>

namespace exporting {

VideoCodec codecFor(VideoContainer container, VideoCodec webmCodec) {
    switch (container) {
        case VideoContainer::Mp4:
            return VideoCodec::H264;
        case VideoContainer::WebM:
            return webmCodec == VideoCodec::Av1 ? VideoCodec::Av1 : VideoCodec::Vp9;
        case VideoContainer::Apng:
            return VideoCodec::Apng;
    }
    return VideoCodec::H264;
}

bool usesChromaSubsampling(VideoCodec codec) {
    return codec != VideoCodec::Apng;
}

VideoSize encodedSize(VideoCodec codec, int width, int height) {
    if (!usesChromaSubsampling(codec) || width <= 0 || height <= 0) {
        return {width, height};
    }
    const int evenWidth = std::max(2, width - width % 2);
    const double followed = static_cast<double>(height) * evenWidth / width;
    const int evenHeight = std::max(2, static_cast<int>(std::lround(followed / 2.0)) * 2);
    return {evenWidth, evenHeight};
}

std::vector<EncoderCandidate> encoderCandidates(VideoCodec codec, bool hardware) {
    std::vector<EncoderCandidate> candidates;
    auto add = [&candidates](const char* name, bool onCard) {
        candidates.push_back({name, onCard});
    };
    switch (codec) {
        case VideoCodec::H264:
            if (hardware) {
                add("h264_vaapi", true);
            }
            add("libx264", false);
            break;
        case VideoCodec::Vp9:
            if (hardware) {
                add("vp9_vaapi", true);
            }
            add("libvpx-vp9", false);
            break;
        case VideoCodec::Av1:
            // SVT-AV1 is by far the fastest; libaom and rav1e where it is missing or refuses
            // the size.
            add("libsvtav1", false);
            add("libaom-av1", false);
            add("librav1e", false);
            break;
        case VideoCodec::Apng:
            add("apng", false);
            break;
    }
    return candidates;
}

namespace {

int byQuality(VideoQuality quality, int high, int medium, int small) {
    switch (quality) {
        case VideoQuality::High:
            return high;
        case VideoQuality::Medium:
            return medium;
        case VideoQuality::Small:
            return small;
    }
    return medium;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> encoderOptions(const std::string& encoder,
                                                                VideoQuality quality) {
    auto value = [quality](int high, int medium, int small) {
        return std::to_string(byQuality(quality, high, medium, small));
    };
    if (encoder == "libx264") {
        return {{"crf", value(18, 23, 28)}, {"preset", "medium"}};
    }
    if (encoder == "h264_vaapi") {
        return {{"rc_mode", "CQP"}, {"qp", value(20, 25, 30)}};
    }
    if (encoder == "libvpx-vp9") {
        // Constant quality (no bitrate cap), rows encoded in parallel, the speed of good quality.
        return {{"crf", value(24, 33, 42)}, {"b", "0"},      {"deadline", "good"},
                {"cpu-used", "4"},          {"row-mt", "1"}, {"tile-columns", "2"}};
    }
    if (encoder == "vp9_vaapi") {
        return {{"rc_mode", "CQP"}, {"global_quality", value(60, 90, 120)}};
    }
    if (encoder == "libsvtav1") {
        return {{"crf", value(28, 35, 45)}, {"preset", "8"}};
    }
    if (encoder == "libaom-av1") {
        return {{"crf", value(28, 35, 45)}, {"b", "0"}, {"cpu-used", "6"}, {"row-mt", "1"}};
    }
    if (encoder == "librav1e") {
        return {{"qp", value(80, 110, 150)}, {"speed", "8"}};
    }
    return {};
}

const char* containerExtension(VideoContainer container) {
    switch (container) {
        case VideoContainer::Mp4:
            return "mp4";
        case VideoContainer::WebM:
            return "webm";
        case VideoContainer::Apng:
            return "png";
    }
    return "mp4";
}

const char* containerFormatName(VideoContainer container) {
    switch (container) {
        case VideoContainer::Mp4:
            return "mp4";
        case VideoContainer::WebM:
            return "webm";
        case VideoContainer::Apng:
            return "apng";
    }
    return "mp4";
}

std::optional<VideoContainer> containerWithExtension(const std::string& extension) {
    for (VideoContainer container :
         {VideoContainer::Mp4, VideoContainer::WebM, VideoContainer::Apng}) {
        if (extension == containerExtension(container)) {
            return container;
        }
    }
    return std::nullopt;
}

}  // namespace exporting
