#include "gifencoder/LzwCoder.h"

#include <array>
#include <limits>

namespace gifencoder {

namespace {

// Codes go out least significant bit first, as GIF packs them.
class BitSink {
  public:
    explicit BitSink(std::size_t expected) { bytes_.reserve(expected); }
    void put(unsigned code, int width) {
        pending_ |= static_cast<std::uint64_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
            pending_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<std::uint8_t> finish() {
        if (count_ > 0) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
        }
        return std::move(bytes_);
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

}  // namespace

int colourDistance(const std::array<std::uint8_t, 3>& a, const std::array<std::uint8_t, 3>& b) {
    int sum = 0;
    for (int c = 0; c < 3; ++c) {
        const int d = int(a[c]) - int(b[c]);
        sum += d * d;
    }
    return sum;
}

LzwCoder::LzwCoder()
    : child_(static_cast<std::size_t>(kMaxCodes) * 256, 0),
      firstChild_(kMaxCodes, 0),
      nextSibling_(kMaxCodes, 0),
      symbolOf_(kMaxCodes, 0),
      parent_(kMaxCodes, 0) {}

void LzwCoder::reset() {
    for (std::uint32_t slot : filled_) {
        child_[slot] = 0;
        firstChild_[slot >> 8] = 0;
    }
    filled_.clear();
}

void LzwCoder::add(std::uint16_t prefix, std::uint8_t symbol, std::uint16_t code) {
    const std::uint32_t slot = static_cast<std::uint32_t>(prefix) * 256 + symbol;
    child_[slot] = code;
    filled_.push_back(slot);
    symbolOf_[code] = symbol;
    parent_[code] = prefix;
    nextSibling_[code] = firstChild_[prefix];
    firstChild_[prefix] = code;
}

// Finds, among the symbols each pixel may take, the longest string the table holds. Where a
// pixel has more than one symbol with a string behind it, both ways are followed, within a
// budget so that a long run of choices stays cheap.
class LzwCoder::LooseSearch {
  public:
    LooseSearch(const LzwCoder& coder, const std::vector<std::uint8_t>& indices,
                const LooseIndices& loose, unsigned clear)
        : coder_(coder), indices_(indices), loose_(loose), clear_(clear) {}

    // The longest string from `pixel` on, over every symbol the pixel may start with.
    Match longestFrom(std::size_t pixel) {
        std::array<std::uint8_t, 4> roots{};
        const int count = symbolsAt(pixel, roots);
        return longestFrom(pixel, roots, count);
    }

    // The longest string from `pixel` on that starts with `first`.
    Match longestFrom(std::size_t pixel, std::uint8_t first) {
        const std::array<std::uint8_t, 4> roots{first};
        return longestFrom(pixel, roots, 1);
    }

    std::uint8_t rootOf(std::uint16_t code) const {
        while (code >= clear_) {
            code = coder_.parent_[code];
        }
        return static_cast<std::uint8_t>(code);
    }

  private:
    Match longestFrom(std::size_t pixel, const std::array<std::uint8_t, 4>& roots, int count) {
        best_ = {roots[0], 1};
        budget_ = kBranchBudget;
        for (int i = 0; i < count; ++i) {
            follow(roots[i], pixel + 1, 1);
        }
        return best_;
    }

    static constexpr int kBranchBudget = 8;

    // The symbols pixel `at` may take, its own first.
    int symbolsAt(std::size_t at, std::array<std::uint8_t, 4>& symbols) const {
        const std::uint8_t own = indices_[at];
        int count = 0;
        symbols[count++] = own;
        const int transparent = loose_.transparentIndex;
        if (transparent >= 0 && transparent != own && loose_.transparentOk[at] != 0) {
            symbols[count++] = static_cast<std::uint8_t>(transparent);
        }
        const int same = loose_.sameColour[at];
        if (same >= 0 && same != own && same != transparent) {
            symbols[count++] = static_cast<std::uint8_t>(same);
        }
        return count;
    }

    // Lossy: the closest entry within the bound that continues `code`'s string.
    std::uint16_t nearbyChild(std::uint16_t code, std::uint8_t own) const {
        const int transparent = loose_.transparentIndex;
        if (loose_.bound <= 0 || own == transparent) {
            return 0;
        }
        const auto& palette = *loose_.palette;
        std::uint16_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (std::uint16_t child = coder_.firstChild_[code]; child != 0;
             child = coder_.nextSibling_[child]) {
            const std::uint8_t candidate = coder_.symbolOf_[child];
            if (candidate == transparent || candidate == own || candidate >= palette.size()) {
                continue;
            }
            const int distance = colourDistance(palette[candidate], palette[own]);
            if (distance <= loose_.bound && distance < bestDistance) {
                best = child;
                bestDistance = distance;
            }
        }
        return best;
    }

    void follow(std::uint16_t code, std::size_t pixel, std::size_t length) {
        for (;;) {
            if (length > best_.length) {
                best_ = {code, length};
            }
            if (pixel >= indices_.size()) {
                return;
            }
            std::array<std::uint8_t, 4> symbols{};
            const int count = symbolsAt(pixel, symbols);
            std::array<std::uint16_t, 5> children{};
            int found = 0;
            // With the budget spent, the first symbol that continues the string will do.
            for (int i = 0; i < count && (found == 0 || budget_ > 0); ++i) {
                if (std::uint16_t child = coder_.childOf(code, symbols[i])) {
                    children[found++] = child;
                }
            }
            if (found == 0) {
                if (std::uint16_t child = nearbyChild(code, indices_[pixel])) {
                    children[found++] = child;
                }
            }
            if (found == 0) {
                return;
            }
            for (int i = 1; i < found && budget_ > 0; ++i, --budget_) {
                follow(children[i], pixel + 1, length + 1);
            }
            code = children[0];
            ++pixel;
            ++length;
        }
    }

    const LzwCoder& coder_;
    const std::vector<std::uint8_t>& indices_;
    const LooseIndices& loose_;
    const unsigned clear_;
    Match best_;
    int budget_ = 0;
};

std::uint8_t LzwCoder::spell(std::uint16_t code, std::size_t length,
                             std::vector<std::uint8_t>& indices, std::size_t start) const {
    for (std::size_t at = start + length; at-- > start + 1;) {
        indices[at] = symbolOf_[code];
        code = parent_[code];
    }
    indices[start] = static_cast<std::uint8_t>(code);
    return indices[start];
}

std::vector<std::uint8_t> LzwCoder::code(std::vector<std::uint8_t>& indices, int minCodeSize,
                                         const LooseIndices* loose) {
    reset();
    return loose ? codeLoosely(indices, minCodeSize, *loose) : codeExactly(indices, minCodeSize);
}

std::vector<std::uint8_t> LzwCoder::codeExactly(const std::vector<std::uint8_t>& indices,
                                                int minCodeSize) {
    const unsigned clear = 1u << minCodeSize;
    const int firstWidth = minCodeSize + 1;
    BitSink out(indices.size() / 2 + 16);
    int width = firstWidth;
    unsigned next = clear + 2;
    out.put(clear, width);
    if (indices.empty()) {
        out.put(clear + 1, width);
        return out.finish();
    }
    std::uint16_t current = indices[0];
    for (std::size_t pixel = 1; pixel < indices.size(); ++pixel) {
        const std::uint8_t symbol = indices[pixel];
        if (std::uint16_t child = childOf(current, symbol)) {
            current = child;
            continue;
        }
        out.put(current, width);
        if (next < kMaxCodes) {
            add(current, symbol, static_cast<std::uint16_t>(next));
            if (next == (1u << width)) {
                ++width;
            }
            ++next;
        } else {
            out.put(clear, width);
            reset();
            width = firstWidth;
            next = clear + 2;
        }
        current = symbol;
    }
    out.put(current, width);
    out.put(clear + 1, width);
    return out.finish();
}

std::vector<std::uint8_t> LzwCoder::codeLoosely(std::vector<std::uint8_t>& indices, int minCodeSize,
                                                const LooseIndices& loose) {
    const unsigned clear = 1u << minCodeSize;
    const int firstWidth = minCodeSize + 1;
    BitSink out(indices.size() / 2 + 16);
    int width = firstWidth;
    unsigned next = clear + 2;
    out.put(clear, width);
    if (indices.empty()) {
        out.put(clear + 1, width);
        return out.finish();
    }
    LooseSearch search(*this, indices, loose, clear);
    std::size_t start = 0;
    Match match = search.longestFrom(0);
    for (;;) {
        spell(match.code, match.length, indices, start);
        out.put(match.code, width);
        start += match.length;
        if (start >= indices.size()) {
            break;
        }
        // The next string's first symbol completes the entry for this one, which that string
        // may use when it starts with the same symbol (a run of one colour grows a pixel a
        // string that way): only then is it looked for again.
        Match following = search.longestFrom(start);
        const std::uint8_t first = search.rootOf(following.code);
        const bool again = first == search.rootOf(match.code) && next < kMaxCodes;
        if (next < kMaxCodes) {
            add(match.code, first, static_cast<std::uint16_t>(next));
            if (next == (1u << width)) {
                ++width;
            }
            ++next;
        } else {
            out.put(clear, width);
            reset();
            width = firstWidth;
            next = clear + 2;
            following = {first, 1};
        }
        match = again ? search.longestFrom(start, first) : following;
    }
    out.put(clear + 1, width);
    return out.finish();
}

}  // namespace gifencoder
