#pragma once

namespace trim {

// The part of every frame an export keeps, in the recorded frames' pixels. A frame of another
// size (the screen changed during the recording) keeps what of the rectangle lies on it.
struct CropRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CropRect&, const CropRect&) = default;
};

}  // namespace trim
