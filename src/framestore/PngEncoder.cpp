#include "framestore/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <new>

#include "framestore/ColourPalette.h"
#include "framestore/PixelRows.h"

namespace framestore {

namespace {

// Everything the libpng calls need lives here, owned by encode(): writePng() leaves by longjmp
// on any libpng error, so it must hold no object with a destructor.
struct PngJob {
    const platform::Image* image;
    bool opaque;
    const ColourPalette* palette;  // null: RGB or RGBA
    png_uint_32 pixelsPerMetreX;
    png_uint_32 pixelsPerMetreY;
    const PngSettings* settings;
    std::uint8_t* rowBuffer;
    std::vector<std::uint8_t>* output;
};

int filterMask(PngFilter filter) {
    switch (filter) {
        case PngFilter::None:
            return PNG_FILTER_NONE;
        case PngFilter::Sub:
            return PNG_FILTER_SUB;
        case PngFilter::Up:
            return PNG_FILTER_UP;
        case PngFilter::Paeth:
            return PNG_FILTER_PAETH;
        case PngFilter::Adaptive:
            break;
    }
    return PNG_ALL_FILTERS;
}

int zlibStrategy(ZlibStrategy strategy) {
    switch (strategy) {
        case ZlibStrategy::Filtered:
            return Z_FILTERED;
        case ZlibStrategy::Rle:
            return Z_RLE;
        case ZlibStrategy::Default:
            break;
    }
    return Z_DEFAULT_STRATEGY;
}

int colourType(const PngJob& job) {
    if (job.palette) {
        return PNG_COLOR_TYPE_PALETTE;
    }
    return job.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
}

// 72 points per inch: pixels per point scaled to pixels per metre, as PNG stores it.
png_uint_32 pixelsPerMetre(int pixels, double points) {
    constexpr double kPointsPerMetre = 72.0 / 0.0254;
    double perMetre =
        points > 0.0 && std::isfinite(points) ? pixels / points * kPointsPerMetre : kPointsPerMetre;
    perMetre = std::round(perMetre);
    if (perMetre < 1.0) {
        return 1;
    }
    return perMetre > 2147483647.0 ? 2147483647u : static_cast<png_uint_32>(perMetre);
}

bool appendBytes(std::vector<std::uint8_t>& output, const png_bytep data, std::size_t length) {
    try {
        output.insert(output.end(), data, data + length);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void onWrite(png_structp png, png_bytep data, std::size_t length) {
    auto* output = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // png_error is called outside any catch block: a longjmp must not leave a handler.
    if (!appendBytes(*output, data, length)) {
        png_error(png, "out of memory");
    }
}

void onFlush(png_structp) {}

[[noreturn]] void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void writeRows(png_structp png, const PngJob& job) {
    const platform::Image& image = *job.image;
    if (job.palette) {
        // libpng takes the rows as non-const pointers but only reads them.
        auto* indices = const_cast<std::uint8_t*>(job.palette->indices.data());
        for (int y = 0; y < image.pixelHeight(); ++y) {
            png_write_row(png, indices + static_cast<std::size_t>(y) * image.pixelWidth());
        }
        return;
    }
    for (int y = 0; y < image.pixelHeight(); ++y) {
        if (job.opaque) {
            bgraRowToRgb(image.row(y), image.pixelWidth(), job.rowBuffer);
        } else {
            bgraRowToRgba(image.row(y), image.pixelWidth(), job.rowBuffer);
        }
        png_write_row(png, job.rowBuffer);
    }
}

bool writePng(const PngJob& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // png and info are not changed between here and a longjmp, so they need no volatile.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, job.output, onWrite, onFlush);
    const PngSettings& settings = *job.settings;
    png_set_compression_level(
        png, job.palette ? settings.paletteCompressionLevel : settings.compressionLevel);
    png_set_compression_strategy(png, zlibStrategy(settings.strategy));
    png_set_compression_mem_level(png, settings.memLevel);
    png_set_compression_window_bits(png, settings.windowBits);
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   filterMask(job.palette ? settings.paletteFilter : settings.filter));
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.image->pixelWidth()),
                 static_cast<png_uint_32>(job.image->pixelHeight()), 8, colourType(job),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (job.palette) {
        png_color entries[256];
        for (int i = 0; i < job.palette->size; ++i) {
            entries[i] = png_color{job.palette->rgb[i * 3], job.palette->rgb[i * 3 + 1],
                                   job.palette->rgb[i * 3 + 2]};
        }
        png_set_PLTE(png, info, entries, job.palette->size);
    }
    png_set_pHYs(png, info, job.pixelsPerMetreX, job.pixelsPerMetreY, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    writeRows(png, job);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::encode(const platform::Image& image) const {
    if (image.isEmpty()) {
        return std::nullopt;
    }
    try {
        const bool opaque = isOpaque(image);
        ColourPalette palette;
        const bool indexed =
            opaque && settings_.paletteWhenFewColours && indexColours(image, palette);
        if (!indexed) {
            palette.indices = {};  // a failed indexing leaves a frame's worth of bytes
        }
        std::vector<std::uint8_t> rowBuffer(
            indexed ? 0 : static_cast<std::size_t>(image.pixelWidth()) * (opaque ? 3 : 4) + 1);
        std::vector<std::uint8_t> output;
        // A screencast frame compresses to a few percent of its raw size; start at that.
        output.reserve(static_cast<std::size_t>(image.pixelWidth()) * image.pixelHeight() * 3 / 16 +
                       1024);
        const PngJob job{&image,
                         opaque,
                         indexed ? &palette : nullptr,
                         pixelsPerMetre(image.pixelWidth(), image.size().width),
                         pixelsPerMetre(image.pixelHeight(), image.size().height),
                         &settings_,
                         rowBuffer.data(),
                         &output};
        if (!writePng(job)) {
            return std::nullopt;
        }
        return output;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

const ImageEncoder& defaultPngEncoder() {
    static const PngEncoder encoder;
    return encoder;
}

}  // namespace framestore
