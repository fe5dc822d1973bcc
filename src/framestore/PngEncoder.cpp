#include "framestore/PngEncoder.h"

#include <png.h>

#include <cmath>
#include <new>

#include "framestore/PixelRows.h"

namespace framestore {

namespace {

// Everything the libpng calls need lives here, owned by encode(): writePng() leaves by longjmp
// on any libpng error, so it must hold no object with a destructor.
struct PngJob {
    const platform::Image* image;
    bool opaque;
    png_uint_32 pixelsPerMetreX;
    png_uint_32 pixelsPerMetreY;
    int compressionLevel;
    int filters;
    std::uint8_t* rowBuffer;
    std::vector<std::uint8_t>* output;
};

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
    png_set_compression_level(png, job.compressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, job.filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.image->pixelWidth()),
                 static_cast<png_uint_32>(job.image->pixelHeight()), 8,
                 job.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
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
        std::vector<std::uint8_t> rowBuffer(
            static_cast<std::size_t>(image.pixelWidth()) * (opaque ? 3 : 4) + 1);
        std::vector<std::uint8_t> output;
        // A screencast frame compresses to a few percent of its raw size; start at that.
        output.reserve(rowBuffer.size() * static_cast<std::size_t>(image.pixelHeight()) / 16 +
                       1024);
        const PngJob job{&image,
                         opaque,
                         pixelsPerMetre(image.pixelWidth(), image.size().width),
                         pixelsPerMetre(image.pixelHeight(), image.size().height),
                         settings_.compressionLevel,
                         settings_.upFilterOnly ? PNG_FILTER_UP : PNG_ALL_FILTERS,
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
