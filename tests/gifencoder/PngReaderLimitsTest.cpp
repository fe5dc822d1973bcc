#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "AllocationCeiling.h"
#include "GifFixtures.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/FrameSizeLimit.h"
#include "gifencoder/PngFrameSource.h"
#include "support/TempDir.h"

namespace {

using gifencoder::PixelExtent;

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    appendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// A well-formed PNG of 69 bytes whose header claims `width` x `height` RGBA pixels and whose
// image data holds one row's worth of zeros: what a hostile or damaged frame file looks like.
std::string tinyPngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    appendChunk(png, "IHDR", header);
    const std::string zeros(4, '\0');
    uLongf packedSize = compressBound(zeros.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(zeros.data()), zeros.size());
    packed.resize(packedSize);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

TEST(PngReaderLimits, AHeaderClaimingAHugeFrameIsRefusedBeforeAnyAllocation) {
    struct Case {
        const char* name;
        PixelExtent claimed;
    } const cases[] = {
        {"20000 x 20000 (1.6 GB of pixels)", {20000, 20000}},
        {"1M x 1M, which wraps a 32-bit size", {1000000, 1000000}},
        {"a side longer than any screen", {32768, 1}},
        {"sides within the limit, pixels beyond it", {16385, 16384}},
        {"a zero width", {0, 64}},
    };
    testsupport::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / "claim.png").string();
        const std::string bytes = tinyPngClaiming(c.claimed.width, c.claimed.height);
        if (c.claimed.width != 0) {
            ASSERT_EQ(bytes.size(), 69u);
        }
        testsupport::writeFile(path, bytes);
        platform::Image image;
        {
            giftest::AllocationCeiling ceiling(std::size_t{64} << 20);
            EXPECT_NO_THROW(image = gifencoder::readPngFile(path));
            EXPECT_EQ(ceiling.largestRefused(), 0u) << "the reader asked for that much memory";
        }
        EXPECT_TRUE(image.isEmpty());
    }
}

TEST(PngReaderLimits, AFrameOfAnotherSizeThanTheRecordingsReadsAsEmpty) {
    testsupport::TempDir folder;
    const std::string path = (folder / "frame.png").string();
    framestore::PngEncoder encoder;
    ASSERT_TRUE(framestore::saveImage(giftest::movingBlockFrames().front(), path, encoder));

    EXPECT_EQ(gifencoder::readPngFile(path, PixelExtent{64, 48}).pixelWidth(), 64);
    EXPECT_TRUE(gifencoder::readPngFile(path, PixelExtent{48, 64}).isEmpty());
    EXPECT_TRUE(gifencoder::readPngFile(path, PixelExtent{64, 49}).isEmpty());
    // A claim that matches the recording still cannot make a frame out of nothing.
    testsupport::writeFile(path, tinyPngClaiming(64, 48));
    EXPECT_TRUE(gifencoder::readPngFile(path, PixelExtent{64, 48}).isEmpty());

    const gifencoder::PngFrameSource source({path}, {std::chrono::milliseconds(100)},
                                            PixelExtent{1920, 1080});
    EXPECT_TRUE(source.frame(0).isEmpty());
}

TEST(PngReaderLimits, TheLimitsAdmitEveryScreenARecordingCanHave) {
    struct Case {
        PixelExtent size;
        std::size_t bytes;  // 0: refused
    } const cases[] = {
        {{1, 1}, 4},
        {{1920, 1080}, std::size_t{1920} * 1080 * 4},
        {{7680, 4320}, std::size_t{7680} * 4320 * 4},
        {{32767, 4320}, std::size_t{32767} * 4320 * 4},
        {{16384, 16384}, std::size_t{1} << 30},
        {{16384, 16385}, 0},
        {{32768, 1}, 0},
        {{1, 0}, 0},
        {{0xffffffffu, 0xffffffffu}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        EXPECT_EQ(gifencoder::bgraFrameBytes(c.size).value_or(0), c.bytes);
    }
    EXPECT_EQ(gifencoder::bgraFrameBytes({640, 480}, PixelExtent{640, 480}).value_or(0),
              std::size_t{640} * 480 * 4);
    EXPECT_FALSE(gifencoder::bgraFrameBytes({640, 480}, PixelExtent{480, 640}));
}

}  // namespace
