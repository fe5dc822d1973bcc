#include "framestore/ScreenDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace framestore {

namespace {

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kMinMatch = 4;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr std::size_t kEndOfBlock = 256;
constexpr std::size_t kLitLenSymbols = 286;
constexpr std::size_t kDistanceSymbols = 30;
// Tokens a block: small enough to keep the buffer in cache, large enough that the block
// headers cost nothing.
constexpr std::size_t kBlockTokens = std::size_t{1} << 15;

struct SymbolTables {
    std::array<std::uint8_t, kMaxMatch + 1> lengthSymbol{};
    // Distances up to 256 directly, the longer ones by 128s.
    std::array<std::uint8_t, 512> distanceSymbol{};
    SymbolTables() {
        for (std::size_t s = 0; s < kLengthBase.size(); ++s) {
            const std::size_t end = s + 1 < kLengthBase.size() ? kLengthBase[s + 1] : kMaxMatch + 1;
            for (std::size_t length = kLengthBase[s]; length < end; ++length) {
                lengthSymbol[length] = static_cast<std::uint8_t>(s);
            }
        }
        lengthSymbol[kMaxMatch] = 28;
        for (std::size_t s = 0; s < kDistanceBase.size(); ++s) {
            const std::size_t end =
                s + 1 < kDistanceBase.size() ? kDistanceBase[s + 1] : kWindow + 1;
            for (std::size_t d = kDistanceBase[s]; d < end; ++d) {
                distanceSymbol[d <= 256 ? d - 1 : 256 + ((d - 1) >> 7)] =
                    static_cast<std::uint8_t>(s);
            }
        }
    }
    std::size_t distanceOf(std::size_t distance) const {
        return distance <= 256 ? distanceSymbol[distance - 1]
                               : distanceSymbol[256 + ((distance - 1) >> 7)];
    }
};

const SymbolTables& symbolTables() {
    static const SymbolTables tables;
    return tables;
}

// Huffman code lengths of at most `maxBits`: the counts are halved until the tree is shallow
// enough, which costs little on the few blocks that need it. At least two symbols get a code, as
// some decoders want a complete code.
void codeLengths(const std::uint32_t* counts, std::size_t n, int maxBits, std::uint8_t* lengths) {
    std::vector<std::uint64_t> weight(counts, counts + n);
    std::size_t used = 0;
    for (std::size_t i = 0; i < n && used < 2; ++i) {
        used += weight[i] != 0;
    }
    for (std::size_t i = 0; i < n && used < 2; ++i) {
        if (weight[i] == 0) {
            weight[i] = 1;
            ++used;
        }
    }
    std::vector<int> parent(2 * n, -1);
    for (;;) {
        using Node = std::pair<std::uint64_t, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<>> heap;
        for (std::size_t i = 0; i < n; ++i) {
            if (weight[i] != 0) {
                heap.emplace(weight[i], static_cast<int>(i));
            }
        }
        int next = static_cast<int>(n);
        while (heap.size() > 1) {
            const Node a = heap.top();
            heap.pop();
            const Node b = heap.top();
            heap.pop();
            parent[static_cast<std::size_t>(a.second)] = next;
            parent[static_cast<std::size_t>(b.second)] = next;
            heap.emplace(a.first + b.first, next++);
        }
        int deepest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            int depth = 0;
            if (weight[i] != 0) {
                for (int p = static_cast<int>(i); parent[static_cast<std::size_t>(p)] >= 0;
                     p = parent[static_cast<std::size_t>(p)]) {
                    ++depth;
                }
            }
            lengths[i] = static_cast<std::uint8_t>(depth);
            deepest = std::max(deepest, depth);
        }
        if (deepest <= maxBits) {
            return;
        }
        for (std::uint64_t& w : weight) {
            w = w == 0 ? 0 : (w + 1) / 2;
        }
        std::fill(parent.begin(), parent.end(), -1);
    }
}

// Canonical codes, bit-reversed: deflate sends Huffman codes from their top bit first while
// everything else goes from the bottom.
void canonicalCodes(const std::uint8_t* lengths, std::size_t n, std::uint16_t* codes) {
    std::array<int, 16> count{};
    for (std::size_t i = 0; i < n; ++i) {
        ++count[lengths[i]];
    }
    count[0] = 0;
    std::array<int, 16> next{};
    int code = 0;
    for (std::size_t bits = 1; bits < 16; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (lengths[i] == 0) {
            codes[i] = 0;
            continue;
        }
        int c = next[lengths[i]]++;
        int reversed = 0;
        for (int k = 0; k < lengths[i]; ++k) {
            reversed = (reversed << 1) | (c & 1);
            c >>= 1;
        }
        codes[i] = static_cast<std::uint16_t>(reversed);
    }
}

// Little-endian bits into a buffer the caller keeps large enough.
class BitWriter {
  public:
    explicit BitWriter(std::uint8_t* at) : at_(at) {}
    void put(std::uint32_t bits, int count) {
        bits_ |= static_cast<std::uint64_t>(bits) << count_;
        count_ += count;
        if (count_ >= 32) {
            const auto word = static_cast<std::uint32_t>(bits_);
            std::memcpy(at_, &word, 4);  // little-endian machines only: see appendScreenZlib
            at_ += 4;
            bits_ >>= 32;
            count_ -= 32;
        }
    }
    // Pads to a byte; the end of the written bytes.
    std::uint8_t* finish() {
        while (count_ > 0) {
            *at_++ = static_cast<std::uint8_t>(bits_);
            bits_ >>= 8;
            count_ -= 8;
        }
        count_ = 0;
        bits_ = 0;
        return at_;
    }
    std::uint8_t* at() const { return at_; }
    // Follows the buffer when it moved, the bits not yet stored kept.
    void moved(const std::uint8_t* from, std::uint8_t* to) { at_ = to + (at_ - from); }

  private:
    std::uint8_t* at_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

// A token: a literal byte, or (top bit set) a match's length << 16 | distance - 1.
constexpr std::uint32_t kMatch = 0x80000000u;

struct Block {
    std::vector<std::uint32_t> tokens;
    std::array<std::uint32_t, kLitLenSymbols> litLenCounts{};
    std::array<std::uint32_t, kDistanceSymbols> distanceCounts{};
    void clear() {
        tokens.clear();
        litLenCounts.fill(0);
        distanceCounts.fill(0);
    }
};

// One dynamic-Huffman block of the tokens.
void writeBlock(const Block& block, bool last, BitWriter& out) {
    std::array<std::uint32_t, kLitLenSymbols> litLenCounts = block.litLenCounts;
    litLenCounts[kEndOfBlock] = 1;
    std::array<std::uint8_t, kLitLenSymbols> litLenLengths{};
    std::array<std::uint8_t, kDistanceSymbols> distanceLengths{};
    std::array<std::uint16_t, kLitLenSymbols> litLenCodes{};
    std::array<std::uint16_t, kDistanceSymbols> distanceCodes{};
    codeLengths(litLenCounts.data(), kLitLenSymbols, 15, litLenLengths.data());
    codeLengths(block.distanceCounts.data(), kDistanceSymbols, 15, distanceLengths.data());
    canonicalCodes(litLenLengths.data(), kLitLenSymbols, litLenCodes.data());
    canonicalCodes(distanceLengths.data(), kDistanceSymbols, distanceCodes.data());

    std::size_t litLens = kLitLenSymbols;
    while (litLens > 257 && litLenLengths[litLens - 1] == 0) {
        --litLens;
    }
    std::size_t distances = kDistanceSymbols;
    while (distances > 1 && distanceLengths[distances - 1] == 0) {
        --distances;
    }
    // The two code length lists, run-length coded: 16 repeats the previous length 3 to 6
    // times, 17 and 18 give 3 to 10 and 11 to 138 zeros.
    std::vector<std::uint8_t> all(litLenLengths.begin(), litLenLengths.begin() + litLens);
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + distances);
    std::vector<std::pair<std::uint8_t, std::uint8_t>> runs;  // symbol, extra bits' value
    for (std::size_t k = 0; k < all.size();) {
        const std::uint8_t value = all[k];
        std::size_t run = 1;
        while (k + run < all.size() && all[k + run] == value) {
            ++run;
        }
        k += run;
        if (value == 0) {
            while (run >= 11) {
                const std::size_t n = std::min<std::size_t>(run, 138);
                runs.emplace_back(18, static_cast<std::uint8_t>(n - 11));
                run -= n;
            }
            if (run >= 3) {
                runs.emplace_back(17, static_cast<std::uint8_t>(run - 3));
                run = 0;
            }
        } else {
            runs.emplace_back(value, 0);
            --run;
            while (run >= 3) {
                const std::size_t n = std::min<std::size_t>(run, 6);
                runs.emplace_back(16, static_cast<std::uint8_t>(n - 3));
                run -= n;
            }
        }
        for (; run > 0; --run) {
            runs.emplace_back(value, 0);
        }
    }
    std::array<std::uint32_t, 19> lengthCounts{};
    for (const auto& [symbol, extra] : runs) {
        ++lengthCounts[symbol];
    }
    std::array<std::uint8_t, 19> lengthLengths{};
    std::array<std::uint16_t, 19> lengthCodes{};
    codeLengths(lengthCounts.data(), 19, 7, lengthLengths.data());
    canonicalCodes(lengthLengths.data(), 19, lengthCodes.data());
    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::size_t lengthsSent = 19;
    while (lengthsSent > 4 && lengthLengths[kOrder[lengthsSent - 1]] == 0) {
        --lengthsSent;
    }

    out.put(last ? 1 : 0, 1);
    out.put(2, 2);  // dynamic Huffman codes
    out.put(static_cast<std::uint32_t>(litLens - 257), 5);
    out.put(static_cast<std::uint32_t>(distances - 1), 5);
    out.put(static_cast<std::uint32_t>(lengthsSent - 4), 4);
    for (std::size_t k = 0; k < lengthsSent; ++k) {
        out.put(lengthLengths[kOrder[k]], 3);
    }
    for (const auto& [symbol, extra] : runs) {
        out.put(lengthCodes[symbol], lengthLengths[symbol]);
        if (symbol == 16) {
            out.put(extra, 2);
        } else if (symbol == 17) {
            out.put(extra, 3);
        } else if (symbol == 18) {
            out.put(extra, 7);
        }
    }
    const SymbolTables& tables = symbolTables();
    for (const std::uint32_t token : block.tokens) {
        if ((token & kMatch) == 0) {
            out.put(litLenCodes[token], litLenLengths[token]);
            continue;
        }
        const std::size_t length = (token >> 16) & 0x1FF;
        const std::size_t distance = (token & 0xFFFF) + 1;
        const std::size_t ls = tables.lengthSymbol[length];
        out.put(litLenCodes[257 + ls], litLenLengths[257 + ls]);
        out.put(static_cast<std::uint32_t>(length - kLengthBase[ls]), kLengthExtra[ls]);
        const std::size_t ds = tables.distanceOf(distance);
        out.put(distanceCodes[ds], distanceLengths[ds]);
        out.put(static_cast<std::uint32_t>(distance - kDistanceBase[ds]), kDistanceExtra[ds]);
    }
    out.put(litLenCodes[kEndOfBlock], litLenLengths[kEndOfBlock]);
}

// How far the bytes at `a` and `b` agree, up to `limit`.
std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y) >> 3);
        }
    }
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    return n;
}

constexpr int kHashBits = 15;

std::uint32_t hashOf(const std::uint8_t* at) {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return (word * 2654435761u) >> (32 - kHashBits);
}

// Each block's worst case: 48 bits a match (which covers four bytes or more), 15 a literal,
// and a header.
constexpr std::size_t kBlockBound = kBlockTokens * 6 + 1024;

}  // namespace

bool appendScreenZlib(const std::uint8_t* data, std::size_t size, std::size_t rowBytes,
                      std::vector<std::uint8_t>& out) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    if (size >= std::numeric_limits<std::uint32_t>::max() - kWindow) {
        return false;
    }
    thread_local Block block;
    thread_local std::vector<std::uint32_t> head;  // the last place + 1 of each hash, 0 none
    block.clear();
    block.tokens.reserve(kBlockTokens);
    head.assign(std::size_t{1} << kHashBits, 0);
    const SymbolTables& tables = symbolTables();

    const std::size_t start = out.size();
    out.resize(start + 2 + kBlockBound);
    out[start] = 0x78;      // deflate, 32 KiB window
    out[start + 1] = 0x01;  // the fastest level; a multiple of 31 with the byte before
    std::size_t written = start + 2;
    BitWriter bits(out.data() + written);
    const auto flushBlock = [&](bool last) {
        writeBlock(block, last, bits);
        written = static_cast<std::size_t>(bits.at() - out.data());
        block.clear();
        // Room for the next block.
        const std::uint8_t* const before = out.data();
        out.resize(written + kBlockBound);
        bits.moved(before, out.data());
    };

    std::size_t i = 0;
    while (i < size) {
        const std::size_t limit = std::min(kMaxMatch, size - i);
        std::size_t best = 0;
        std::size_t distance = 0;
        if (limit >= kMinMatch) {
            // The byte before's run, then the row above: between them most of a screen.
            if (i >= 1) {
                best = matchLength(data + i, data + i - 1, limit);
                distance = 1;
            }
            if (best < limit && i >= rowBytes && rowBytes > 1 && rowBytes <= kWindow) {
                const std::size_t above = matchLength(data + i, data + i - rowBytes, limit);
                if (above > best) {
                    best = above;
                    distance = rowBytes;
                }
            }
            if (best < 32) {
                std::uint32_t& slot = head[hashOf(data + i)];
                const std::size_t earlier = slot;
                slot = static_cast<std::uint32_t>(i + 1);
                if (earlier != 0 && i + 1 - earlier <= kWindow) {
                    const std::size_t at = earlier - 1;
                    const std::size_t length = matchLength(data + i, data + at, limit);
                    if (length > best) {
                        best = length;
                        distance = i - at;
                    }
                }
            }
        }
        if (best >= kMinMatch) {
            block.tokens.push_back(kMatch | static_cast<std::uint32_t>(best) << 16 |
                                   static_cast<std::uint32_t>(distance - 1));
            ++block.litLenCounts[257 + tables.lengthSymbol[best]];
            ++block.distanceCounts[tables.distanceOf(distance)];
            // Short matches are often text: a few of their places help the next one.
            if (best < 32) {
                for (std::size_t k = 1; k < best && i + k + 4 <= size; k += 2) {
                    head[hashOf(data + i + k)] = static_cast<std::uint32_t>(i + k + 1);
                }
            }
            i += best;
        } else {
            block.tokens.push_back(data[i]);
            ++block.litLenCounts[data[i]];
            ++i;
        }
        if (block.tokens.size() == kBlockTokens) {
            flushBlock(false);
        }
    }
    writeBlock(block, true, bits);
    written = static_cast<std::size_t>(bits.finish() - out.data());
    out.resize(written + 4);
    const std::uint32_t adler = libdeflate_adler32(1, data, size);
    for (int k = 0; k < 4; ++k) {
        out[written + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(adler >> (24 - 8 * k));
    }
    return true;
}

}  // namespace framestore
