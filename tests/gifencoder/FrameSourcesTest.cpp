#include <gtest/gtest.h>

#include <QImage>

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

    const std::vector<std::chrono::microseconds> durations{
        std::chrono::milliseconds(100), std::chrono::milliseconds(40),
        std::chrono::milliseconds(2500), std::chrono::milliseconds(10),
        std::chrono::milliseconds(10)};
    gifencoder::PngFrameSource source(paths, durations);
    ASSERT_EQ(source.frameCount(), 5u);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(source.duration(i), durations[i]);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(samePixels(source.frame(i), frames[i]));
    }
    EXPECT_TRUE(source.frame(3).isEmpty());
    EXPECT_TRUE(source.frame(4).isEmpty());
    EXPECT_TRUE(source.frame(5).isEmpty());
}

// PNG files of every colour type read as Qt reads them: premultiplied BGRA, 8 bits a channel.
TEST(FrameSources, EveryKindOfPngReadsAsQtReadsIt) {
    QImage colours(23, 7, QImage::Format_ARGB32);
    for (int y = 0; y < colours.height(); ++y) {
        for (int x = 0; x < colours.width(); ++x) {
            colours.setPixel(x, y, qRgba(x * 11, y * 36, 255 - x * 11, x % 3 == 0 ? 255 : x * 10));
        }
    }
    struct Case {
        const char* name;
        QImage image;
    } const cases[] = {
        {"RGBA", colours},
        {"RGB", colours.convertToFormat(QImage::Format_RGB32)},
        {"palette", colours.convertToFormat(QImage::Format_Indexed8)},
        {"grey", colours.convertToFormat(QImage::Format_Grayscale8)},
        {"16 bits", colours.convertToFormat(QImage::Format_RGBA64)},
    };
    testsupport::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / "kind.png").string();
        ASSERT_TRUE(c.image.save(QString::fromStdString(path), "PNG"));
        const QImage expected = QImage(QString::fromStdString(path))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const platform::Image read = gifencoder::readPngFile(path);
        ASSERT_EQ(read.pixelWidth(), 23);
        ASSERT_EQ(read.pixelHeight(), 7);
        for (int y = 0; y < 7; ++y) {
            EXPECT_EQ(std::memcmp(read.row(y), expected.constScanLine(y), 23 * 4), 0)
                << "row " << y;
        }
    }
}

TEST(FrameSources, TheRecordingInMemoryGivesTheFramesAskedFor) {
    recording::CompressedFrameList list;
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    for (const platform::Image& frame : frames) {
        list.append(frame);
    }
    // Every other frame, as a lower output rate picks them, and one the list does not hold;
    // each for its own time.
    using ms = std::chrono::milliseconds;
    const trim::TimelineFrames timeline{{1, ms(100)}, {3, ms(50)}, {5, ms(1200)}, {6, ms(20)}};
    gifencoder::RecordingFrameSource source(list, timeline);
    ASSERT_EQ(source.frameCount(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(samePixels(source.frame(i), frames[timeline[i].recorded]));
    }
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        EXPECT_EQ(source.duration(i), timeline[i].duration);
    }
    EXPECT_TRUE(source.frame(3).isEmpty());
    EXPECT_TRUE(source.frame(4).isEmpty());
}

}  // namespace
