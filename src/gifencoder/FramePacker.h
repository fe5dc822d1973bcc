#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gifencoder/ChangeQuantiser.h"
#include "gifencoder/LzwCoder.h"

namespace gifencoder {

// A frame as the file stores it: its rectangle, its colour table and its LZW codes.
struct PackedFrame {
    PixelArea area;
    std::vector<std::array<std::uint8_t, 3>> palette;  // 1 to 256 entries
    int transparentIndex = -1;
    int minCodeSize = 2;
    std::vector<std::uint8_t> codes;
    bool drawsNothing = false;  // shows exactly what the frame before left
};

// The entries of a colour table that holds `colours` as bits per index, 1 to 8.
int tableBitsFor(std::size_t colours);

// Turns quantised frames, in order, into the fewest bytes that show the same picture: keeps
// what the GIF shows so far, shrinks each rectangle to the pixels that change what is shown,
// lets the LZW coder pick transparency or an entry of the same colour where that makes the
// codes shorter, and keeps no palette entry that no pixel uses. `lossyBound` (squared RGB
// distance, 0 for none) lets drawn pixels take a nearby entry as well. Not `tight`: each
// frame is coded as it comes, for comparison.
// Thread contract: one thread at a time.
class FramePacker {
  public:
    FramePacker(int width, int height, int lossyBound, bool tight = true);
    PackedFrame pack(const IndexedFrame& frame);

  private:
    std::array<std::uint8_t, 3> shownAt(int x, int y) const;
    bool changesShown(const IndexedFrame& frame, std::size_t at, int x, int y) const;
    std::optional<PixelArea> shownChange(const IndexedFrame& frame) const;
    LooseIndices looseFor(const IndexedFrame& frame, int bound) const;
    void packIndices(PackedFrame& packed, std::vector<std::uint8_t>& indices,
                     const LooseIndices* loose);
    void show(const PackedFrame& packed, const std::vector<std::uint8_t>& indices);

    int width_;
    int height_;
    int lossyBound_;
    bool tight_;
    bool anyShown_ = false;
    std::vector<std::uint8_t> shown_;  // RGB of every pixel as the GIF shows it
    LzwCoder coder_;
};

}  // namespace gifencoder
