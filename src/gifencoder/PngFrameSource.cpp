#include "gifencoder/PngFrameSource.h"

#include <png.h>

#include <memory>

namespace gifencoder {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng's read state, destroyed on every path out.
class PngReader {
  public:
    PngReader()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &onError, &onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool usable() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    // A damaged file is an empty frame, not a message on stderr.
    [[noreturn]] static void onError(png_structp png, png_const_charp /*message*/) {
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    png_structp png_;
    png_infop info_;
};

// The header, read with libpng's own limits set to ours and every ancillary chunk skipped
// unread (a frame needs none, and a text or profile chunk may ask libpng for megabytes).
// Only plain values live between setjmp and a longjmp.
bool readHeader(png_structp png, png_infop info, std::FILE* stream, PixelExtent& size) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, kMaxFrameSide, kMaxFrameSide);
    png_set_chunk_cache_max(png, 16);
    png_set_chunk_malloc_max(png, 1 << 16);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_init_io(png, stream);
    png_read_info(png, info);
    size = {png_get_image_width(png, info), png_get_image_height(png, info)};
    return true;
}

// Any colour type and depth becomes 8-bit BGRA rows of exactly `rowBytes`, read into `rows`.
bool readPixels(png_structp png, png_infop info, png_bytepp rows, png_size_t rowBytes) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    const png_byte colourType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(png);
    }
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != rowBytes) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// Premultiplied like every other frame of ours; opaque frames are unchanged by it.
void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha != 255) {
            for (int c = 0; c < 3; ++c) {
                pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
            }
        }
    }
}

}  // namespace

platform::Image readPngStream(std::FILE* stream, std::optional<PixelExtent> expected) {
    PngReader reader;
    PixelExtent size;
    if (!reader.usable() || !readHeader(reader.png(), reader.info(), stream, size)) {
        return {};
    }
    // The header is only a claim: nothing is allocated for it before it passes our limits.
    const std::optional<std::size_t> bytes = bgraFrameBytes(size, expected);
    if (!bytes) {
        return {};
    }
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    const std::size_t stride = std::size_t{size.width} * 4;
    std::vector<std::uint8_t> pixels(*bytes);
    std::vector<png_bytep> rows(size.height);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = pixels.data() + y * stride;
    }
    if (!readPixels(reader.png(), reader.info(), rows.data(), stride)) {
        return {};
    }
    premultiply(pixels);
    return platform::Image::fromBgra(width, height, static_cast<int>(stride), std::move(pixels));
}

platform::Image readPngFile(const std::string& path, std::optional<PixelExtent> expected) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return {};
    }
    return readPngStream(file.get(), expected);
}

PngFrameSource::PngFrameSource(std::vector<std::string> paths,
                               std::vector<std::chrono::microseconds> durations,
                               std::optional<PixelExtent> expected)
    : paths_(std::move(paths)), durations_(std::move(durations)), expected_(expected) {}

std::chrono::microseconds PngFrameSource::duration(std::size_t index) const {
    return index < durations_.size() ? durations_[index] : std::chrono::microseconds(0);
}

platform::Image PngFrameSource::frame(std::size_t index) const {
    if (index >= paths_.size()) {
        return {};
    }
    return readPngFile(paths_[index], expected_);
}

}  // namespace gifencoder
