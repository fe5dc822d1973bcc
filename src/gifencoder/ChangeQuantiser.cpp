#include "gifencoder/ChangeQuantiser.h"

#include <libimagequant.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "gifencoder/ChangedArea.h"

namespace gifencoder {

namespace {

struct AttrDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// A change this small costs few bytes even at the quantiser's best, and is often what the eye
// follows (a pointer, a caret): the quality target applies to larger ones only.
constexpr int kSmallChangePixels = 64 * 64;

IndexedFrame unchangedFrame() {
    IndexedFrame frame;
    frame.area = {0, 0, 1, 1};
    frame.palette = {{0, 0, 0}};
    frame.transparentIndex = 0;
    frame.indices = {0};
    return frame;
}

PixelArea unite(const PixelArea& a, const PixelArea& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool redrawn(const Redraw* redraw, int x, int y) {
    if (!redraw) {
        return false;
    }
    const PixelArea& a = redraw->area;
    return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height &&
           redraw->mask[static_cast<std::size_t>(y - a.y) * a.width + (x - a.x)] != 0;
}

// The rectangle's pixels, with those equal to `previous` (within the tolerance) and not redrawn
// made fully transparent.
std::vector<std::uint8_t> changedPixels(const RgbaFrame& current, const RgbaFrame* previous,
                                        const Redraw* redraw, const PixelArea& area, int tolerance,
                                        bool& anyUnchanged) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.width) * area.height * 4);
    anyUnchanged = false;
    for (int y = 0; y < area.height; ++y) {
        const std::size_t from =
            (static_cast<std::size_t>(area.y + y) * current.width + area.x) * 4;
        std::uint8_t* out = &pixels[static_cast<std::size_t>(y) * area.width * 4];
        std::memcpy(out, &current.rgba[from], static_cast<std::size_t>(area.width) * 4);
        if (!previous) {
            continue;
        }
        const std::uint8_t* before = &previous->rgba[from];
        for (int x = 0; x < area.width; ++x, out += 4, before += 4) {
            if (!differsBeyond(out, before, tolerance) &&
                !redrawn(redraw, area.x + x, area.y + y)) {
                std::memset(out, 0, 4);
                anyUnchanged = true;
            }
        }
    }
    return pixels;
}

}  // namespace

std::optional<IndexedFrame> quantiseChange(const RgbaFrame& current, const RgbaFrame* previous,
                                           const QuantiseSettings& settings, const Redraw* redraw) {
    PixelArea area{0, 0, current.width, current.height};
    if (previous) {
        std::optional<PixelArea> changed = changedArea(*previous, current, settings.tolerance);
        if (redraw && redraw->area.width > 0 && redraw->area.height > 0) {
            changed = changed ? unite(*changed, redraw->area) : redraw->area;
        }
        if (!changed) {
            return unchangedFrame();
        }
        area = *changed;
    }
    bool anyUnchanged = false;
    std::vector<std::uint8_t> pixels =
        changedPixels(current, previous, redraw, area, settings.tolerance, anyUnchanged);

    const int quality = area.width * area.height > kSmallChangePixels
                            ? std::clamp(settings.maxQuality, 1, 100)
                            : 100;
    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr || liq_set_speed(attr.get(), settings.speed) != LIQ_OK ||
        liq_set_max_colors(attr.get(), std::clamp(settings.maxColours, 2, 256)) != LIQ_OK ||
        liq_set_quality(attr.get(), 0, quality) != LIQ_OK) {
        return std::nullopt;
    }
    std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba(attr.get(), pixels.data(), area.width, area.height, 0));
    if (!image) {
        return std::nullopt;
    }
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &rawResult) != LIQ_OK) {
        return std::nullopt;
    }
    std::unique_ptr<liq_result, ResultDeleter> result(rawResult);
    liq_set_dithering_level(result.get(), settings.dither ? 1.0f : 0.0f);

    IndexedFrame frame;
    frame.area = area;
    frame.indices.resize(static_cast<std::size_t>(area.width) * area.height);
    if (liq_write_remapped_image(result.get(), image.get(), frame.indices.data(),
                                 frame.indices.size()) != LIQ_OK) {
        return std::nullopt;
    }
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& colour = palette->entries[i];
        frame.palette.push_back({colour.r, colour.g, colour.b});
        if (anyUnchanged && colour.a < 128 && frame.transparentIndex < 0) {
            frame.transparentIndex = static_cast<int>(i);
        }
    }
    return frame;
}

RgbaFrame shownPixels(const IndexedFrame& frame) {
    RgbaFrame shown{frame.area.width, frame.area.height, {}};
    shown.rgba.resize(frame.indices.size() * 4);
    std::uint8_t* out = shown.rgba.data();
    for (std::uint8_t index : frame.indices) {
        if (index != frame.transparentIndex && index < frame.palette.size()) {
            const auto& colour = frame.palette[index];
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
            out[3] = 255;
        }
        out += 4;
    }
    return shown;
}

}  // namespace gifencoder
