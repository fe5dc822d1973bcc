#include "PngDecoding.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace framestoretest {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Walks the chunks by hand, so the test does not trust the encoder's own library for them.
void readChunks(const std::vector<std::uint8_t>& bytes, DecodedPng& png) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = bigEndian32(&bytes[at]);
        const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
        const std::uint8_t* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            png.colourType = data[9];
        } else if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && data[8] == 1) {
            png.pixelsPerMetreX = bigEndian32(data);
            png.pixelsPerMetreY = bigEndian32(data + 4);
        }
        at += 12 + std::size_t{length};
    }
}

}  // namespace

std::optional<DecodedPng> decodePng(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    DecodedPng png;
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
    png.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    png.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    readChunks(bytes, png);
    return png;
}

std::optional<DecodedPng> decodePngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return decodePng(bytes);
}

}  // namespace framestoretest
