#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace gifencoder {

// Which other palette index each pixel may be written as without changing what the GIF shows
// (or, with `bound`, while staying close to it). The coder picks among them the one that
// continues the string it is building, which is how the same picture takes fewer codes.
struct LooseIndices {
    // Per pixel: another index of exactly the colour the pixel must show; -1 for none.
    std::vector<std::int16_t> sameColour;
    // Per pixel, non-zero: the transparent index shows the right colour there.
    std::vector<std::uint8_t> transparentOk;
    int transparentIndex = -1;
    // A drawn pixel may take any entry whose colour is within this squared RGB distance of its
    // own; 0: exactly its own.
    int bound = 0;
    const std::vector<std::array<std::uint8_t, 3>>* palette = nullptr;
};

// GIF's variable-width LZW. Keeps its tables between calls, so one coder serves a whole file.
// Thread contract: one thread at a time.
class LzwCoder {
  public:
    LzwCoder();

    // The code stream of `indices` (each below 1 << minCodeSize, minCodeSize 2 to 8), packed
    // as the GIF stores it, without the sub-block lengths. With `loose`, a pixel may be written
    // as one of its alternatives; `indices` then holds the ones written.
    std::vector<std::uint8_t> code(std::vector<std::uint8_t>& indices, int minCodeSize,
                                   const LooseIndices* loose);

  private:
    static constexpr int kMaxCodes = 4096;
    // The longest string the table holds from a pixel on: its code and how many pixels.
    struct Match {
        std::uint16_t code = 0;
        std::size_t length = 0;
    };
    class LooseSearch;
    std::vector<std::uint8_t> codeExactly(const std::vector<std::uint8_t>& indices,
                                          int minCodeSize);
    std::vector<std::uint8_t> codeLoosely(std::vector<std::uint8_t>& indices, int minCodeSize,
                                          const LooseIndices& loose);
    // Writes the string of `code` into `indices` from `start` on; returns its first symbol.
    std::uint8_t spell(std::uint16_t code, std::size_t length, std::vector<std::uint8_t>& indices,
                       std::size_t start) const;
    void reset();
    void add(std::uint16_t prefix, std::uint8_t symbol, std::uint16_t code);
    std::uint16_t childOf(std::uint16_t prefix, std::uint8_t symbol) const {
        return child_[static_cast<std::size_t>(prefix) * 256 + symbol];
    }

    std::vector<std::uint16_t> child_;  // prefix * 256 + symbol; 0: none (no child is code 0)
    std::vector<std::uint16_t> firstChild_;
    std::vector<std::uint16_t> nextSibling_;
    std::vector<std::uint8_t> symbolOf_;
    std::vector<std::uint16_t> parent_;
    std::vector<std::uint32_t> filled_;  // child_ slots set since the last reset
};

// Squared distance of two RGB colours.
int colourDistance(const std::array<std::uint8_t, 3>& a, const std::array<std::uint8_t, 3>& b);

}  // namespace gifencoder
