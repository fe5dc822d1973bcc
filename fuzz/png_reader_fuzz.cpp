// libFuzzer harness of the PNG reader the built-in GIF encoder reads frame files with.
// Input: two bytes that choose the recording's size the frame must have (1 to 256 on a side),
// then the file's bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "gifencoder/PngFrameSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const gifencoder::PixelExtent expected{data[0] + 1u, data[1] + 1u};
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(data + 2), size - 2, "rb");
    if (!stream) {
        return 0;
    }
    const platform::Image image = gifencoder::readPngStream(stream, expected);
    std::fclose(stream);
    if (image.isEmpty()) {
        return 0;
    }
    if (image.pixelWidth() != static_cast<int>(expected.width) ||
        image.pixelHeight() != static_cast<int>(expected.height) ||
        image.stride() < image.pixelWidth() * 4) {
        std::abort();
    }
    // Every pixel is read, so a buffer shorter than the image shows under AddressSanitizer.
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const std::uint8_t* row = image.row(y);
        for (int x = 0; x < image.pixelWidth() * 4; x += 4) {
            // Premultiplied: no colour exceeds its alpha.
            if (row[x] > row[x + 3] || row[x + 1] > row[x + 3] || row[x + 2] > row[x + 3]) {
                std::abort();
            }
        }
    }
    return 0;
}
