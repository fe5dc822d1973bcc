#include "gifencoder/ChangeQuantiser.h"

#include <libimagequant.h>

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

IndexedFrame unchangedFrame() {
    IndexedFrame frame;
    frame.area = {0, 0, 1, 1};
    frame.palette = {{0, 0, 0}};
    frame.transparentIndex = 0;
    frame.indices = {0};
    return frame;
}

// The rectangle's pixels, with those equal to `previous` made fully transparent.
std::vector<std::uint8_t> changedPixels(const RgbaFrame& current, const RgbaFrame* previous,
                                        const PixelArea& area, bool& anyUnchanged) {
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
            if (std::memcmp(out, before, 4) == 0) {
                std::memset(out, 0, 4);
                anyUnchanged = true;
            }
        }
    }
    return pixels;
}

}  // namespace

std::optional<IndexedFrame> quantiseChange(const RgbaFrame& current, const RgbaFrame* previous,
                                           const QuantiseSettings& settings) {
    PixelArea area{0, 0, current.width, current.height};
    if (previous) {
        std::optional<PixelArea> changed = changedArea(*previous, current);
        if (!changed) {
            return unchangedFrame();
        }
        area = *changed;
    }
    bool anyUnchanged = false;
    std::vector<std::uint8_t> pixels = changedPixels(current, previous, area, anyUnchanged);

    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr || liq_set_speed(attr.get(), settings.speed) != LIQ_OK ||
        liq_set_max_colors(attr.get(), 256) != LIQ_OK) {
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

}  // namespace gifencoder
