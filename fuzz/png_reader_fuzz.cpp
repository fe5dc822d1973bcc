// libFuzzer harness of the PNG reader the built-in GIF encoder reads frame files with.
// Input: two bytes that choose the recording's size the frame must have (1 to 256 on a side), a
// byte whose lowest bit asks for the chunks' CRCs to be made right (so mutated chunks get past
// libpng's checks and into the decoding), then the file's bytes.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gifencoder/PngFrameSource.h"

namespace {

std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Each whole chunk after the signature gets the CRC of its type and data.
void fixChunkCrcs(std::vector<std::uint8_t>& file) {
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = bigEndianAt(file, at);
        if (length > file.size() - at - 12) {
            return;
        }
        const std::uint32_t crc = crc32(0, file.data() + at + 4, static_cast<uInt>(length) + 4);
        const std::size_t crcAt = at + 8 + length;
        for (int i = 0; i < 4; ++i) {
            file[crcAt + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        }
        at = crcAt + 4;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const gifencoder::PixelExtent expected{data[0] + 1u, data[1] + 1u};
    std::vector<std::uint8_t> file(data + 3, data + size);
    if ((data[2] & 1) != 0) {
        fixChunkCrcs(file);
    }
    std::FILE* stream = fmemopen(file.data(), file.size(), "rb");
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
