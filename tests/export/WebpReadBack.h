#pragma once

// WebP files read back with libwebp's demuxer and animation decoder, for the tests.
#include <webp/decode.h>
#include <webp/demux.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gifencoder/RgbaFrame.h"
#include "platform/Image.h"

namespace testsupport {

// What a WebP file holds, as libwebp reads it back.
struct ReadBack {
    bool valid = false;
    bool animated = false;
    int width = 0;
    int height = 0;
    int loopCount = -1;
    std::vector<int> durations;
    std::vector<std::vector<std::uint8_t>> canvases;  // BGRA after each frame
};

inline ReadBack readBack(const std::vector<std::uint8_t>& file) {
    ReadBack read;
    WebPData data{file.data(), file.size()};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux) {
        return read;
    }
    read.animated = (WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS) & ANIMATION_FLAG) != 0;
    read.width = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
    read.height = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
    read.loopCount = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_LOOP_COUNT));
    WebPIterator frame;
    if (WebPDemuxGetFrame(demux, 1, &frame)) {
        do {
            read.durations.push_back(frame.duration);
        } while (WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
    }
    WebPDemuxDelete(demux);

    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) {
        return read;
    }
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    const std::size_t bytes = static_cast<std::size_t>(read.width) * read.height * 4;
    while (WebPAnimDecoderGetNext(decoder, &canvas, &timestamp)) {
        read.canvases.emplace_back(canvas, canvas + bytes);
    }
    read.valid = read.canvases.size() == read.durations.size();
    WebPAnimDecoderDelete(decoder);
    return read;
}

inline ReadBack readBackFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return readBack({std::istreambuf_iterator<char>(in), {}});
}

inline std::vector<std::uint8_t> bgraOf(const platform::Image& image) {
    std::vector<std::uint8_t> packed;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        packed.insert(packed.end(), image.row(y), image.row(y) + image.pixelWidth() * 4);
    }
    return packed;
}

inline std::vector<std::uint8_t> bgraOf(const gifencoder::RgbaFrame& frame) {
    std::vector<std::uint8_t> bgra(frame.rgba.size());
    for (std::size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = frame.rgba[i + 2];
        bgra[i + 1] = frame.rgba[i + 1];
        bgra[i + 2] = frame.rgba[i];
        bgra[i + 3] = frame.rgba[i + 3];
    }
    return bgra;
}

}  // namespace testsupport
