#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace giftest {

// One frame of a GIF as stored, read with giflib.
struct StoredFrame {
    int x = 0, y = 0, width = 0, height = 0;
    int delay = 0;  // hundredths
    int disposal = 0;
    int transparentIndex = -1;
    int tableSize = 0;    // entries in the frame's colour table
    int coloursUsed = 0;  // distinct opaque indices its pixels use
};

struct GiflibDecoded {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<StoredFrame> frames;
    // The picture shown during each hundredth of the animation, RGB rows packed; pixels never
    // drawn are black.
    std::vector<std::vector<std::uint8_t>> hundredths;
};

GiflibDecoded decodeWithGiflib(const std::string& path);

}  // namespace giftest
