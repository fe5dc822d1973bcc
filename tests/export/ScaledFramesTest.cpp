#include "export/ScaledFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <optional>

#include "export/FrameProbe.h"
#include "support/SyntheticFrames.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using exporting::ScaledFramesResult;
using exporting::writeScaledFrames;
using Status = ScaledFramesResult::Status;

// `count` moving-bar frames of 64 x 48; `unreadable` reads as empty.
class BarFrames final : public gifencoder::FrameSource {
  public:
    BarFrames(std::size_t count, std::optional<std::size_t> unreadable = std::nullopt)
        : count_(count), unreadable_(unreadable) {}
    std::size_t frameCount() const override { return count_; }
    platform::Image frame(std::size_t index) const override {
        if (index == unreadable_ || index >= count_) {
            return {};
        }
        return testsupport::movingBarFrame(64, 48, static_cast<int>(index));
    }
    std::chrono::microseconds duration(std::size_t /*index*/) const override {
        return std::chrono::milliseconds(100);
    }

  private:
    std::size_t count_;
    std::optional<std::size_t> unreadable_;
};

std::vector<std::string> pathsIn(const fs::path& folder, std::size_t count) {
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < count; ++k) {
        paths.push_back((folder / ("s" + std::to_string(k) + ".png")).string());
    }
    return paths;
}

TEST(ScaledFrames, EveryFrameIsWrittenAtTheOutputSizeOnSeveralThreads) {
    testsupport::TempDir folder;
    const std::vector<std::string> paths = pathsIn(folder.path(), 12);
    std::mutex mutex;
    std::vector<std::size_t> done;
    const ScaledFramesResult result = writeScaledFrames(
        BarFrames(12), 32, 24, paths,
        [&](std::size_t d, std::size_t total) {
            std::lock_guard lock(mutex);
            EXPECT_EQ(total, 12u);
            done.push_back(d);
        },
        nullptr, 3);
    EXPECT_TRUE(result.written());
    ASSERT_EQ(done.size(), 12u);
    EXPECT_EQ(done.back(), 12u);
    for (const std::string& path : paths) {
        EXPECT_EQ(exporting::pngPixelSize(path), (exporting::PixelSize{32, 24})) << path;
    }
}

TEST(ScaledFrames, StopsAtAFrameThatCannotBeReadOrWrittenAndWhenCancelled) {
    testsupport::TempDir folder;
    struct Case {
        const char* name;
        std::optional<std::size_t> unreadable;
        bool cancelled;
        bool folderMissing;
        Status status;
        std::size_t frameIndex;
    };
    const Case cases[] = {
        {"unreadable frame 5", 5, false, false, Status::UnreadableFrame, 5},
        {"cancelled before it starts", std::nullopt, true, false, Status::Cancelled, 0},
        {"no folder to write in", std::nullopt, false, true, Status::WriteFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = c.folderMissing ? folder / "gone" : folder.path();
        std::atomic<bool> cancelled{c.cancelled};
        const ScaledFramesResult result = writeScaledFrames(BarFrames(8, c.unreadable), 32, 24,
                                                            pathsIn(target, 8), {}, &cancelled, 1);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.frameIndex, c.frameIndex);
        if (c.cancelled) {
            EXPECT_TRUE(fs::is_empty(folder.path()));
        }
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
    }
}

}  // namespace
