#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace framestoretest {

// What a test needs to know of a PNG file, read back with libpng.
struct DecodedPng {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    int colourType = -1;  // from IHDR
    std::optional<std::uint32_t> pixelsPerMetreX, pixelsPerMetreY;
    std::vector<std::uint8_t> rgba;  // straight RGBA, rows packed
};

std::optional<DecodedPng> decodePng(const std::vector<std::uint8_t>& bytes);
std::optional<DecodedPng> decodePngFile(const std::string& path);

}  // namespace framestoretest
