#include "gifencoder/PngFrameSource.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace gifencoder {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

platform::Image readPngFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get())) {
        return {};
    }
    image.format = PNG_FORMAT_BGRA;
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // Premultiplied like every other frame of ours; opaque frames are unchanged by it.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha != 255) {
            for (int c = 0; c < 3; ++c) {
                pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
            }
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

PngFrameSource::PngFrameSource(std::vector<std::string> paths) : paths_(std::move(paths)) {}

platform::Image PngFrameSource::frame(std::size_t index) const {
    if (index >= paths_.size()) {
        return {};
    }
    return readPngFile(paths_[index]);
}

}  // namespace gifencoder
