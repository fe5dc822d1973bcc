#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/FrameTiming.h"

// The choices behind a video export, as plain values: which codec a container takes, which
// libavcodec encoders can make it, what each quality means to them, and the size they accept.
namespace exporting {

enum class VideoContainer { Mp4, WebM, Apng };
enum class VideoCodec { H264, Vp9, Av1, Apng };
enum class VideoQuality { High, Medium, Small };

// Video frames are timed on the 90 kHz clock of MPEG streams; no frame is shorter than a
// millisecond, the finest a WebM holds, so no two frames share a moment there.
inline constexpr Timebase kVideoTimebase{90000, 90};

struct VideoSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const VideoSize&, const VideoSize&) = default;
};

// The codec a container is written with; WebM takes VP9 or AV1 as asked, anything else VP9.
VideoCodec codecFor(VideoContainer container, VideoCodec webmCodec);

// Whether frames go in as 4:2:0, whose chroma planes halve both sides.
bool usesChromaSubsampling(VideoCodec codec);

// The size a codec is given for a wanted size: 4:2:0 needs both sides even, so the width goes
// down to an even number and the height follows the width's change to the nearest even number,
// keeping the picture's proportions; never below 2 × 2. Other codecs take the size as it is.
VideoSize encodedSize(VideoCodec codec, int width, int height);

// One libavcodec encoder that can make a codec, with its settings for a quality.
struct EncoderCandidate {
    std::string name;       // libavcodec's name, "libx264"
    bool hardware = false;  // a VA-API encoder, fed frames on the graphics card
};

// The encoders for a codec in the order they are tried: hardware first when asked for (it
// falls back to the rest by itself), then software, the fastest good one first.
std::vector<EncoderCandidate> encoderCandidates(VideoCodec codec, bool hardware);

// The encoder's private options (name, value) for a quality: a constant rate factor or its
// equivalent, and the speed settings; empty for an encoder with none (APNG).
std::vector<std::pair<std::string, std::string>> encoderOptions(const std::string& encoder,
                                                                VideoQuality quality);

// The file's extension and libavformat's name of the container.
const char* containerExtension(VideoContainer container);
const char* containerFormatName(VideoContainer container);

// The container whose file has `extension`; nothing for a file that is no video.
std::optional<VideoContainer> containerWithExtension(const std::string& extension);

}  // namespace exporting
