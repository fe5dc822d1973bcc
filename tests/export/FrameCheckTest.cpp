#include <gtest/gtest.h>

#include "export/FrameCheck.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "support/SyntheticFrames.h"
#include "support/TempDir.h"

namespace {

using exporting::FrameState;
using exporting::PixelSize;

// Which frame files an export takes: whole and of the recording's size, for the tools; the
// built-in encoder's own check keeps a damaged file, so that its alert names the frame.
TEST(FrameCheck, AFrameOfAnotherSizeIsLeftOutAsUnreadable) {
    testsupport::TempDir folder;
    framestore::PngEncoder encoder;
    const std::string recorded = (folder / "recorded.png").string();
    const std::string other = (folder / "other.png").string();
    const std::string damaged = (folder / "damaged.png").string();
    ASSERT_TRUE(framestore::saveImage(testsupport::movingBarFrame(64, 48, 0), recorded, encoder));
    ASSERT_TRUE(framestore::saveImage(testsupport::movingBarFrame(32, 24, 0), other, encoder));
    // Whole to the probe (signature, end chunk), but no header to read a size from.
    testsupport::writeFile(damaged, std::string("\x89PNG\r\n\x1a\n", 8) + "no header" +
                                        std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
    const PixelSize size{64, 48};
    struct Case {
        const char* name;
        std::string path;
        std::optional<PixelSize> recordingSize;
        FrameState forTools;
        FrameState forBuiltIn;
    } const cases[] = {
        {"the recording's size", recorded, size, FrameState::Readable, FrameState::Readable},
        {"another size", other, size, FrameState::Unreadable, FrameState::Unreadable},
        {"no header", damaged, size, FrameState::Unreadable, FrameState::Readable},
        {"missing", (folder / "none.png").string(), size, FrameState::Missing, FrameState::Missing},
        {"another size, the recording's unknown", other, std::nullopt, FrameState::Readable,
         FrameState::Readable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exporting::checkFrameFile(c.path, c.recordingSize), c.forTools);
        EXPECT_EQ(exporting::checkFrameFileSize(c.path, c.recordingSize), c.forBuiltIn);
    }
}

}  // namespace
