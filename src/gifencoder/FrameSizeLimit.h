#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace gifencoder {

// A frame's size in pixels, as a file's header gives it.
struct PixelExtent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const PixelExtent&, const PixelExtent&) = default;
};

// The largest frame a recording can hold: a side of an X11 screen (signed 16-bit coordinates),
// and at most 16384 x 16384 pixels, the largest a screen-share stream is asked for (1 GiB BGRA).
inline constexpr std::uint32_t kMaxFrameSide = 32767;
inline constexpr std::uint64_t kMaxFramePixels = std::uint64_t{1} << 28;

// The bytes of a packed BGRA buffer for a frame of `size`, computed in 64 bits so that no header
// can wrap it; nothing when a side is 0, the frame is beyond the limits, or it is not `expected`
// (the recording's own size) when that is given. A header is only a claim: this runs before
// anything is allocated for it.
std::optional<std::size_t> bgraFrameBytes(PixelExtent size,
                                          std::optional<PixelExtent> expected = std::nullopt);

}  // namespace gifencoder
