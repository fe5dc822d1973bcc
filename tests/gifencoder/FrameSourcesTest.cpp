#include <gtest/gtest.h>

#include <cstring>

#include "GifFixtures.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "gifencoder/PngFrameSource.h"
#include "gifencoder/RecordingFrameSource.h"
#include "recording/CompressedFrameList.h"
#include "support/TempDir.h"

namespace {

bool samePixels(const platform::Image& a, const platform::Image& b) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) {
        return false;
    }
    for (int y = 0; y < a.pixelHeight(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), std::size_t(a.pixelWidth()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(FrameSources, PngFilesReadBackAsTheFramesTheAppWrote) {
    testsupport::TempDir folder;
    const std::vector<platform::Image> frames = giftest::manyColourFrames(3);
    std::vector<std::string> paths;
    framestore::PngEncoder encoder;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        paths.push_back((folder / ("f" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(framestore::saveImage(frames[i], paths.back(), encoder));
    }
    paths.push_back((folder / "missing.png").string());
    testsupport::writeFile(folder / "broken.png", "\x89PNG\r\n\x1a\nnot really");
    paths.push_back((folder / "broken.png").string());

    gifencoder::PngFrameSource source(paths);
    ASSERT_EQ(source.frameCount(), 5u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(samePixels(source.frame(i), frames[i]));
    }
    EXPECT_TRUE(source.frame(3).isEmpty());
    EXPECT_TRUE(source.frame(4).isEmpty());
    EXPECT_TRUE(source.frame(5).isEmpty());
}

TEST(FrameSources, TheRecordingInMemoryGivesTheSelectedRange) {
    recording::CompressedFrameList list;
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    for (const platform::Image& frame : frames) {
        list.append(frame);
    }
    gifencoder::RecordingFrameSource source(list, 2, 3);
    ASSERT_EQ(source.frameCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(samePixels(source.frame(i), frames[2 + i]));
    }
    EXPECT_TRUE(source.frame(3).isEmpty());
}

}  // namespace
