#include "export/FitUnder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace exporting {
namespace {

constexpr int kQualities[] = {100, 85, 70, 55, 40};
constexpr int kScalesPercent[] = {85, 70, 60, 50, 40, 33, 25};
constexpr std::uint64_t kRates[] = {30, 25, 20, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1};
// Frames smaller than this are no longer worth showing.
constexpr int kLeastSide = 32;
// The estimate must leave this share of the target free, as it is off by some per cent.
constexpr double kHeadroom = 0.92;

int scaled(int side, int percent) {
    return std::max(1, static_cast<int>(std::lround(side * percent / 100.0)));
}

// Estimates made so far, by step; nothing stored for a step that failed.
class EstimateCache {
  public:
    explicit EstimateCache(const StepBytes& estimate) : estimate_(estimate) {}
    std::optional<std::uint64_t> at(const std::vector<FitStep>& ladder, std::size_t index) {
        if (auto found = known_.find(index); found != known_.end()) {
            return found->second;
        }
        std::optional<std::uint64_t> bytes = estimate_(ladder[index]);
        if (bytes) {
            known_[index] = *bytes;
        }
        return bytes;
    }

  private:
    const StepBytes& estimate_;
    std::map<std::size_t, std::uint64_t> known_;
};

struct Search {
    bool failed = false;
    std::optional<std::size_t> index;  // nothing: no step from `from` on fits by the estimate
};

// The first step from `from` on whose corrected estimate is under the limit; the ladder's sizes
// fall step by step, so a binary search finds it.
Search firstFitting(const std::vector<FitStep>& ladder, std::size_t from, double limit,
                    double correction, EstimateCache& estimates) {
    std::size_t low = from;
    std::size_t high = ladder.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::optional<std::uint64_t> bytes = estimates.at(ladder, middle);
        if (!bytes) {
            return {true, std::nullopt};
        }
        if (static_cast<double>(*bytes) * correction <= limit) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return {false, low < ladder.size() ? std::optional(low) : std::nullopt};
}

}  // namespace

std::vector<FitStep> fitLadder(int width, int height, std::uint64_t rate) {
    std::vector<FitStep> ladder;
    for (const int quality : kQualities) {
        ladder.push_back({quality, width, height, rate});
    }
    const int lowest = kQualities[std::size(kQualities) - 1];
    for (const int percent : kScalesPercent) {
        const int w = scaled(width, percent);
        const int h = scaled(height, percent);
        if (std::min(w, h) < kLeastSide) {
            break;
        }
        ladder.push_back({lowest, w, h, rate});
    }
    const FitStep smallest = ladder.back();
    for (const std::uint64_t slower : kRates) {
        if (slower < rate) {
            ladder.push_back({lowest, smallest.width, smallest.height, slower});
        }
    }
    return ladder;
}

FitOutcome fitUnder(const std::vector<FitStep>& ladder, std::uint64_t target,
                    const StepBytes& estimate, const StepBytes& encode) {
    FitOutcome outcome;
    EstimateCache estimates(estimate);
    double correction = 1.0;
    std::size_t from = 0;
    const double limit = static_cast<double>(target) * kHeadroom;
    while (from < ladder.size()) {
        const Search found = firstFitting(ladder, from, limit, correction, estimates);
        if (found.failed) {
            return outcome;
        }
        // Even the last step is over by the estimate: the real file may still be under.
        const std::size_t index = found.index.value_or(ladder.size() - 1);
        const std::optional<std::uint64_t> bytes = encode(ladder[index]);
        ++outcome.encodes;
        if (!bytes) {
            return outcome;
        }
        if (*bytes <= target) {
            outcome.status = FitOutcome::Status::Fitted;
            outcome.step = ladder[index];
            outcome.bytes = *bytes;
            return outcome;
        }
        if (const std::optional<std::uint64_t> guessed = estimates.at(ladder, index);
            guessed && *guessed > 0) {
            correction =
                std::max(correction, static_cast<double>(*bytes) / static_cast<double>(*guessed));
        }
        if (!found.index) {
            break;
        }
        from = index + 1;
    }
    outcome.status = FitOutcome::Status::NoneFits;
    return outcome;
}

}  // namespace exporting
