#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "recording/FrameWriter.h"

namespace {

using recording::FrameWriter;

struct Report {
    std::size_t index;
    bool written;
    friend bool operator==(const Report&, const Report&) = default;
};

platform::Image frameNumbered(std::size_t index) {
    std::vector<std::uint8_t> pixels(4, static_cast<std::uint8_t>(index));
    return platform::Image::fromBgra(1, 1, 4, std::move(pixels));
}

// Waits for `condition` with a bound; the writer's threads do the work meanwhile.
template <typename Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// Frame 0 is written last of all (it waits until every other frame is written), frames 3 and 7
// fail: the reports still come 0, 1, 2, ... one at a time, with the failures marked.
TEST(FrameWriter, ReportsInFrameOrderWhateverOrderTheWritesFinish) {
    constexpr std::size_t kFrames = 24;
    std::atomic<std::size_t> writtenOthers{0};
    std::atomic<int> inStep{0};
    std::atomic<bool> overlapped{false};
    std::mutex mutex;
    std::vector<Report> reports;
    std::vector<std::string> paths(kFrames);

    FrameWriter::Job job;
    job.count = kFrames;
    job.folder = "/out";
    job.readFrame = frameNumbered;
    job.writeFrame = [&](const platform::Image& image, const std::string& path) {
        const std::size_t index = image.bits()[0];
        paths[index] = path;
        if (index == 0) {
            EXPECT_TRUE(eventually([&] { return writtenOthers == kFrames - 1; }));
        } else {
            ++writtenOthers;
        }
        return index != 3 && index != 7;
    };
    job.step = [&](std::size_t index, bool written) {
        if (inStep++ != 0) {
            overlapped = true;
        }
        std::lock_guard lock(mutex);
        reports.push_back({index, written});
        --inStep;
    };
    FrameWriter writer(std::move(job), 4);
    EXPECT_EQ(writer.threadCount(), 4u);
    writer.waitUntilDone();

    std::vector<Report> expected;
    for (std::size_t i = 0; i < kFrames; ++i) {
        expected.push_back({i, i != 3 && i != 7});
    }
    EXPECT_EQ(reports, expected);
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(paths[0], "/out/frame00000000.png");
    EXPECT_EQ(paths[23], "/out/frame00000023.png");
}

TEST(FrameWriter, NoFramesNoThreadsAndStoppingMidwayReturns) {
    FrameWriter::Job empty;
    empty.step = [](std::size_t, bool) { ADD_FAILURE() << "no frame, no report"; };
    FrameWriter none(std::move(empty), 4);
    EXPECT_EQ(none.threadCount(), 0u);
    none.waitUntilDone();

    std::atomic<bool> release{false};
    std::atomic<std::size_t> writes{0};
    FrameWriter::Job job;
    job.count = 1000;
    job.readFrame = frameNumbered;
    job.writeFrame = [&](const platform::Image&, const std::string&) {
        ++writes;
        return eventually([&] { return release.load(); });
    };
    job.step = [](std::size_t, bool) {};
    {
        auto writer = std::make_unique<FrameWriter>(std::move(job), 2);
        ASSERT_TRUE(eventually([&] { return writes >= 2; }));
        release = true;
        writer.reset();  // stops handing out frames and joins
    }
    EXPECT_LT(writes.load(), 1000u);
    EXPECT_GE(FrameWriter::defaultThreadCount(), 1);
    EXPECT_LE(FrameWriter::defaultThreadCount(), 8);
}

}  // namespace

namespace {

// Frames of 64 x 64 (16 KiB decoded) on 8 threads: the budget, not the pool, decides how many are
// held at once, never fewer than one. Each write waits (with a bound) until as many frames as the
// budget allows are in flight, so the bound is shown to be reached as well as kept.
TEST(FrameWriter, HoldsNoMoreDecodedFramesThanTheMemoryBudgetAllows) {
    constexpr std::size_t kFrameBytes = 64 * 64 * 4;
    const struct Case {
        std::size_t budget;
        std::size_t allowed;
    } cases[] = {
        {kFrameBytes / 2, 1},  // less than one frame: still one at a time
        {kFrameBytes, 1},     {kFrameBytes * 5 / 2, 2},
        {kFrameBytes * 3, 3}, {kFrameBytes * 100, 8},  // the pool is the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "budget " << c.budget);
        constexpr std::size_t kFrames = 40;
        std::atomic<std::size_t> holding{0};
        std::atomic<std::size_t> most{0};
        std::atomic<std::size_t> reported{0};
        FrameWriter::Job job;
        job.count = kFrames;
        job.folder = "/out";
        job.memoryBudget = c.budget;
        job.readFrame = [&](std::size_t) {
            const std::size_t now = ++holding;
            std::size_t seen = most;
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            return platform::Image::fromBgra(64, 64, 256, std::vector<std::uint8_t>(kFrameBytes));
        };
        job.writeFrame = [&](const platform::Image&, const std::string&) {
            // Until the first frames are in, later ones may not have started yet.
            eventually([&] { return most >= c.allowed || reported + holding >= kFrames; });
            --holding;
            return true;
        };
        job.step = [&](std::size_t, bool) { ++reported; };
        FrameWriter writer(std::move(job), 8);
        writer.waitUntilDone();
        EXPECT_EQ(reported, kFrames);
        EXPECT_EQ(most, c.allowed);
        EXPECT_EQ(writer.mostFramesInFlight(), c.allowed);
    }
}

}  // namespace

namespace {

// Writing again only the frames that failed: those frame numbers, their own files, reported in
// the order given.
TEST(FrameWriter, WritesOnlyTheFramesAskedForAgain) {
    std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<Report> reports;
    FrameWriter::Job job;
    job.count = 16;  // ignored
    job.folder = "/out";
    job.onlyFrames = {5, 6, 11, 15};
    job.readFrame = frameNumbered;
    job.writeFrame = [&](const platform::Image& image, const std::string& path) {
        std::lock_guard lock(mutex);
        paths.push_back(path);
        return image.bits()[0] != 11;
    };
    job.step = [&](std::size_t index, bool written) { reports.push_back({index, written}); };
    FrameWriter writer(std::move(job), 3);
    writer.waitUntilDone();
    EXPECT_EQ(reports, (std::vector<Report>{{5, true}, {6, true}, {11, false}, {15, true}}));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/out/frame00000005.png", "/out/frame00000006.png",
                                        "/out/frame00000011.png", "/out/frame00000015.png"}));
}

}  // namespace
