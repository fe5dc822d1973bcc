#pragma once

#include <cstdint>
#include <vector>

#include "platform/wayland/StreamDamage.h"

namespace platform {

// The pointer's picture as the server hands it out: premultiplied ARGB, one 32-bit value a
// pixel (alpha in the top byte), rows from the top; the hot spot is the pixel at the pointer.
struct PointerImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint32_t> argb;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// What of a frame of `frameWidth` x `frameHeight` the pointer covers with its hot spot at
// (`pointerX`, `pointerY`); empty when nothing of it is inside.
PixelRect pointerBox(const PointerImage& pointer, int pointerX, int pointerY, int frameWidth,
                     int frameHeight);

// Draws `pointer` over an opaque BGRA frame with its hot spot at (`pointerX`, `pointerY`),
// clipped at the frame's edges; the frame stays opaque.
void composePointer(std::uint8_t* bgra, int frameWidth, int frameHeight, int stride,
                    const PointerImage& pointer, int pointerX, int pointerY);

}  // namespace platform
