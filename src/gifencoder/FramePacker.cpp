#include "gifencoder/FramePacker.h"

#include <algorithm>
#include <cstring>

namespace gifencoder {

namespace {

std::uint32_t packed(const std::array<std::uint8_t, 3>& colour) {
    return std::uint32_t(colour[0]) << 16 | std::uint32_t(colour[1]) << 8 | colour[2];
}

// The first opaque entry of each colour, looked up by colour.
class ColourIndex {
  public:
    ColourIndex(const std::vector<std::array<std::uint8_t, 3>>& palette, int transparent) {
        keys_.fill(kEmpty);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (static_cast<int>(i) == transparent) {
                continue;
            }
            const std::uint32_t key = packed(palette[i]);
            std::size_t slot = hash(key);
            while (keys_[slot] != kEmpty && keys_[slot] != key) {
                slot = (slot + 1) % kSlots;
            }
            if (keys_[slot] == kEmpty) {
                keys_[slot] = key;
                values_[slot] = static_cast<std::int16_t>(i);
            }
        }
    }
    std::int16_t find(const std::array<std::uint8_t, 3>& colour) const {
        const std::uint32_t key = packed(colour);
        for (std::size_t slot = hash(key);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == key) {
                return values_[slot];
            }
            if (keys_[slot] == kEmpty) {
                return -1;
            }
        }
    }

  private:
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static std::size_t hash(std::uint32_t key) { return (key * 2654435761u) >> 22; }
    std::array<std::uint32_t, kSlots> keys_{};
    std::array<std::int16_t, kSlots> values_{};
};

IndexedFrame cropped(const IndexedFrame& frame, const PixelArea& area) {
    IndexedFrame part{area, frame.palette, frame.transparentIndex, {}};
    part.indices.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        const std::size_t from =
            static_cast<std::size_t>(area.y - frame.area.y + y) * frame.area.width +
            (area.x - frame.area.x);
        std::memcpy(&part.indices[static_cast<std::size_t>(y) * area.width], &frame.indices[from],
                    static_cast<std::size_t>(area.width));
    }
    return part;
}

}  // namespace

int tableBitsFor(std::size_t colours) {
    int bits = 1;
    while (bits < 8 && (std::size_t{1} << bits) < colours) {
        ++bits;
    }
    return bits;
}

FramePacker::FramePacker(int width, int height, int lossyBound, bool tight)
    : width_(width),
      height_(height),
      lossyBound_(lossyBound),
      tight_(tight),
      shown_(static_cast<std::size_t>(width) * height * 3, 0) {}

std::array<std::uint8_t, 3> FramePacker::shownAt(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {shown_[at], shown_[at + 1], shown_[at + 2]};
}

bool FramePacker::changesShown(const IndexedFrame& frame, std::size_t at, int x, int y) const {
    const std::uint8_t index = frame.indices[at];
    if (index == frame.transparentIndex || index >= frame.palette.size()) {
        return false;
    }
    return !anyShown_ || frame.palette[index] != shownAt(x, y);
}

std::optional<PixelArea> FramePacker::shownChange(const IndexedFrame& frame) const {
    const PixelArea& area = frame.area;
    int left = area.width, right = -1, top = area.height, bottom = -1;
    for (int y = 0; y < area.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * area.width;
        for (int x = 0; x < area.width; ++x) {
            if (changesShown(frame, row + x, area.x + x, area.y + y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return PixelArea{area.x + left, area.y + top, right - left + 1, bottom - top + 1};
}

LooseIndices FramePacker::looseFor(const IndexedFrame& frame, int bound) const {
    const std::size_t count = frame.indices.size();
    LooseIndices loose;
    loose.sameColour.assign(count, -1);
    loose.transparentOk.assign(count, 0);
    loose.transparentIndex = frame.transparentIndex;
    loose.bound = bound;
    loose.palette = &frame.palette;
    if (!anyShown_) {
        return loose;
    }
    const ColourIndex colours(frame.palette, frame.transparentIndex);
    const PixelArea& area = frame.area;
    for (int y = 0; y < area.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * area.width;
        for (int x = 0; x < area.width; ++x) {
            const std::size_t at = row + x;
            const std::uint8_t index = frame.indices[at];
            const std::array<std::uint8_t, 3> shown = shownAt(area.x + x, area.y + y);
            if (index == frame.transparentIndex) {
                loose.transparentOk[at] = 1;
                loose.sameColour[at] = colours.find(shown);
            } else if (frame.transparentIndex >= 0) {
                loose.transparentOk[at] =
                    colourDistance(shown, frame.palette[index]) <= bound ? 1 : 0;
            }
        }
    }
    return loose;
}

void FramePacker::packIndices(PackedFrame& out, std::vector<std::uint8_t>& indices,
                              const LooseIndices* loose) {
    out.minCodeSize = std::max(2, tableBitsFor(out.palette.size()));
    out.codes = coder_.code(indices, out.minCodeSize, loose);

    std::array<int, 256> remap{};
    remap.fill(-1);
    for (std::uint8_t index : indices) {
        remap[index] = 0;
    }
    std::vector<std::array<std::uint8_t, 3>> used;
    for (std::size_t i = 0; i < out.palette.size(); ++i) {
        if (remap[i] == 0) {
            remap[i] = static_cast<int>(used.size());
            used.push_back(out.palette[i]);
        }
    }
    const bool transparentUsed = out.transparentIndex >= 0 && remap[out.transparentIndex] >= 0;
    if (tableBitsFor(used.size()) >= tableBitsFor(out.palette.size())) {
        if (!transparentUsed) {
            out.transparentIndex = -1;
        }
        return;
    }
    // A smaller table also takes narrower codes: the same indices are coded again.
    for (std::uint8_t& index : indices) {
        index = static_cast<std::uint8_t>(remap[index]);
    }
    out.transparentIndex = transparentUsed ? remap[out.transparentIndex] : -1;
    out.palette = std::move(used);
    out.minCodeSize = std::max(2, tableBitsFor(out.palette.size()));
    out.codes = coder_.code(indices, out.minCodeSize, nullptr);
}

void FramePacker::show(const PackedFrame& frame, const std::vector<std::uint8_t>& indices) {
    const PixelArea& area = frame.area;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const std::uint8_t index = indices[static_cast<std::size_t>(y) * area.width + x];
            if (index == frame.transparentIndex) {
                continue;
            }
            const std::size_t at = (static_cast<std::size_t>(area.y + y) * width_ + area.x + x) * 3;
            std::memcpy(&shown_[at], frame.palette[index].data(), 3);
        }
    }
    anyShown_ = true;
}

PackedFrame FramePacker::pack(const IndexedFrame& frame) {
    PackedFrame out;
    if (!tight_) {
        out.area = frame.area;
        out.palette = frame.palette;
        out.transparentIndex = frame.transparentIndex;
        out.minCodeSize = std::max(2, tableBitsFor(out.palette.size()));
        std::vector<std::uint8_t> indices = frame.indices;
        out.codes = coder_.code(indices, out.minCodeSize, nullptr);
        return out;
    }
    const std::optional<PixelArea> change = shownChange(frame);
    if (!change) {
        // Written only when it cannot lengthen the frame before: one transparent pixel.
        out.drawsNothing = true;
        out.area = {0, 0, 1, 1};
        out.palette = {{0, 0, 0}, {0, 0, 0}};
        out.transparentIndex = 0;
        std::vector<std::uint8_t> pixel{0};
        out.codes = coder_.code(pixel, out.minCodeSize, nullptr);
        return out;
    }
    IndexedFrame part = *change == frame.area ? frame : cropped(frame, *change);
    // A free slot in the table makes a transparent entry cost nothing.
    if (anyShown_ && part.transparentIndex < 0 &&
        part.palette.size() < (std::size_t{1} << tableBitsFor(part.palette.size()))) {
        part.transparentIndex = static_cast<int>(part.palette.size());
        part.palette.push_back({0, 0, 0});
    }
    out.area = part.area;
    out.palette = part.palette;
    out.transparentIndex = part.transparentIndex;
    std::vector<std::uint8_t> indices = part.indices;
    const bool first = !anyShown_;  // nothing shown yet: every pixel has its own index only
    const LooseIndices exact = first ? LooseIndices{} : looseFor(part, 0);
    packIndices(out, indices, first ? nullptr : &exact);
    if (lossyBound_ > 0) {
        // Nearby colours do not always give longer strings (flat screen content rarely gains),
        // so the lossy coding is kept only where it is smaller.
        PackedFrame lossy{part.area, part.palette, part.transparentIndex, 2, {}, false};
        std::vector<std::uint8_t> lossyIndices = part.indices;
        const LooseIndices loose = looseFor(part, lossyBound_);
        packIndices(lossy, lossyIndices, &loose);
        // What a frame changes shows in the frames after it, so a small gain is not worth it.
        if ((lossy.codes.size() + lossy.palette.size() * 3) * 100 <
            (out.codes.size() + out.palette.size() * 3) * 90) {
            out = std::move(lossy);
            indices = std::move(lossyIndices);
        }
    }
    show(out, indices);
    return out;
}

}  // namespace gifencoder
