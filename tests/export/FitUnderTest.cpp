#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <fstream>

#include "export/FitUnder.h"
#include "platform/qt/FileClipboard.h"
#include "support/TempDir.h"

namespace exporting {
namespace {

TEST(FitLadder, LowersQualityFirstThenSizeThenRate) {
    const std::vector<FitStep> ladder = fitLadder(1920, 1080, 30);
    ASSERT_GT(ladder.size(), 10u);
    EXPECT_EQ(ladder.front(), (FitStep{100, 1920, 1080, 30}));
    std::size_t k = 1;
    for (; k < ladder.size() && ladder[k].width == 1920; ++k) {
        EXPECT_LT(ladder[k].quality, ladder[k - 1].quality);
        EXPECT_EQ(ladder[k].rate, 30u);
    }
    for (; k < ladder.size() && ladder[k].rate == 30; ++k) {
        EXPECT_EQ(ladder[k].quality, ladder[k - 1].quality);
        EXPECT_LT(ladder[k].width, ladder[k - 1].width);
        // Proportions kept within a pixel.
        EXPECT_NEAR(ladder[k].width * 1080.0 / 1920.0, ladder[k].height, 1.0);
    }
    ASSERT_LT(k, ladder.size());
    for (; k < ladder.size(); ++k) {
        EXPECT_EQ(ladder[k].width, ladder[k - 1].width);
        EXPECT_LT(ladder[k].rate, ladder[k - 1].rate);
    }
    EXPECT_EQ(ladder.back().rate, 1u);
    // A tiny GIF is not scaled below a usable size.
    EXPECT_GE(fitLadder(100, 40, 10).back().height, 32);
}

// A file's size in this model: proportional to quality, pixels and rate.
double modelBytes(const FitStep& step) {
    return 20e6 * step.quality / 100.0 * (step.width * step.height) / (1920.0 * 1080.0) *
           static_cast<double>(step.rate) / 30.0;
}

TEST(FitUnder, GivesAFileAtOrUnderTheTargetAndStepsDownWhenTheRealFileIsOver) {
    struct Case {
        const char* what;
        std::uint64_t target;
        double estimateError;  // the estimate is the real size times this
        FitOutcome::Status status;
        int encodes;
    } cases[] = {
        {"fits as set", 30'000'000, 1.0, FitOutcome::Status::Fitted, 1},
        {"quality alone is enough", 12'000'000, 1.0, FitOutcome::Status::Fitted, 1},
        {"a smaller size is needed", 1'000'000, 1.0, FitOutcome::Status::Fitted, 1},
        {"the estimate is 30 % low: encoded again", 1'000'000, 0.7, FitOutcome::Status::Fitted, 2},
        {"the estimate is high: still under", 1'000'000, 1.25, FitOutcome::Status::Fitted, 1},
        {"nothing is small enough", 1'000, 1.0, FitOutcome::Status::NoneFits, 1},
    };
    const std::vector<FitStep> ladder = fitLadder(1920, 1080, 30);
    for (const Case& c : cases) {
        std::vector<FitStep> encoded;
        const FitOutcome outcome = fitUnder(
            ladder, c.target,
            [&](const FitStep& s) {
                return std::optional(static_cast<std::uint64_t>(modelBytes(s) * c.estimateError));
            },
            [&](const FitStep& s) {
                encoded.push_back(s);
                return std::optional(static_cast<std::uint64_t>(modelBytes(s)));
            });
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_EQ(outcome.encodes, c.encodes) << c.what;
        if (outcome.status == FitOutcome::Status::Fitted) {
            EXPECT_LE(outcome.bytes, c.target) << c.what;
            EXPECT_EQ(outcome.step, encoded.back()) << c.what;
            // With an estimate that is not high, the best step that fits: the one before it
            // is over the target, but for the estimate's headroom.
            const auto at = std::find(ladder.begin(), ladder.end(), outcome.step);
            if (at != ladder.begin() && c.estimateError <= 1.0) {
                EXPECT_GT(modelBytes(*(at - 1)), c.target * 0.9) << c.what;
            }
        }
    }
}

TEST(FitUnder, AFailedEstimateOrEncodeEndsTheSearch) {
    const std::vector<FitStep> ladder = fitLadder(640, 480, 10);
    const StepBytes none = [](const FitStep&) { return std::optional<std::uint64_t>(); };
    const StepBytes some = [](const FitStep&) { return std::optional<std::uint64_t>(10); };
    EXPECT_EQ(fitUnder(ladder, 100, none, some).status, FitOutcome::Status::Failed);
    EXPECT_EQ(fitUnder(ladder, 100, some, none).status, FitOutcome::Status::Failed);
}

TEST(FileClipboard, TheFileGoesAsItsAddressAndAsItsOwnType) {
    testsupport::TempDir dir;
    const std::string path = (dir.path() / "clip.gif").string();
    std::ofstream(path, std::ios::binary) << "GIF89a and some bytes";
    ASSERT_TRUE(platform::copyFileToClipboard(QString::fromStdString(path)));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls().front(), QUrl::fromLocalFile(QString::fromStdString(path)));
    EXPECT_EQ(data->data(QStringLiteral("image/gif")), QByteArray("GIF89a and some bytes"));
    EXPECT_FALSE(platform::copyFileToClipboard(QString::fromStdString(path + ".missing")));
}

}  // namespace
}  // namespace exporting
