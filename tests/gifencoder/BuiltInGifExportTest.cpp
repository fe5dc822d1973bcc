#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GifFixtures.h"
#include "export/BuiltInGifExport.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

namespace fs = std::filesystem;
using exporting::BuiltInGifExport;
using gifencoder::GifEncodeResult;
using gifencoder::GifEncodeStatus;

gifencoder::GifEncodeOptions optionsFor(const fs::path& path) {
    gifencoder::GifEncodeOptions options;
    options.outputPath = path.string();
    options.width = 96;
    options.height = 64;
    return options;
}

struct Recorder {
    explicit Recorder(BuiltInGifExport& exporter) {
        QObject::connect(&exporter, &BuiltInGifExport::progressed,
                         [this](std::size_t done, std::size_t) { steps.push_back(done); });
        QObject::connect(&exporter, &BuiltInGifExport::finished,
                         [this](const GifEncodeResult& r) { results.push_back(r); });
    }
    std::vector<std::size_t> steps;
    std::vector<GifEncodeResult> results;
};

TEST(BuiltInGifExport, ReportsProgressThenOneResultOnTheMainThread) {
    testsupport::TempDir folder;
    BuiltInGifExport exporter;
    Recorder recorder(exporter);
    auto source = std::make_shared<giftest::ListFrameSource>(giftest::manyColourFrames(8));
    ASSERT_TRUE(exporter.start(source, optionsFor(folder / "a.gif")));
    EXPECT_TRUE(exporter.isRunning());
    // A second run cannot start over the first.
    EXPECT_FALSE(exporter.start(source, optionsFor(folder / "b.gif")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !recorder.results.empty(); }, 60000));
    EXPECT_FALSE(exporter.isRunning());
    EXPECT_EQ(recorder.steps, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_TRUE(recorder.results[0].written());
    EXPECT_EQ(giftest::decodeWithQt((folder / "a.gif").string()).frames.size(), 8u);
    EXPECT_FALSE(fs::exists(folder / "b.gif"));

    // The object runs again once a run is over.
    ASSERT_TRUE(exporter.start(source, optionsFor(folder / "c.gif")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return recorder.results.size() == 2; }, 60000));
    EXPECT_TRUE(recorder.results[1].written());
}

TEST(BuiltInGifExport, CancelStopsTheRunAndLeavesNoFile) {
    testsupport::TempDir folder;
    BuiltInGifExport exporter;
    Recorder recorder(exporter);
    QObject::connect(&exporter, &BuiltInGifExport::progressed, &exporter,
                     [&](std::size_t done, std::size_t) {
                         if (done == 2) {
                             exporter.cancel();
                         }
                     });
    ASSERT_TRUE(
        exporter.start(std::make_shared<giftest::ListFrameSource>(giftest::manyColourFrames(200)),
                       optionsFor(folder / "a.gif")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !recorder.results.empty(); }, 60000));
    EXPECT_EQ(recorder.results[0].status, GifEncodeStatus::Cancelled);
    EXPECT_LT(recorder.steps.size(), 200u);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(BuiltInGifExport, DestroyingItDuringARunStopsTheWorkerWithoutASignal) {
    testsupport::TempDir folder;
    std::vector<GifEncodeResult> results;
    {
        BuiltInGifExport exporter;
        QObject::connect(&exporter, &BuiltInGifExport::finished,
                         [&](const GifEncodeResult& r) { results.push_back(r); });
        ASSERT_TRUE(exporter.start(
            std::make_shared<giftest::ListFrameSource>(giftest::manyColourFrames(200)),
            optionsFor(folder / "a.gif")));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
