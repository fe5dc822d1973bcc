#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Fit Under: the GIF settings that make a file no larger than a size the user names, found with
// the size estimate and proved by the real encode.
namespace exporting {

struct FitStep {
    int quality = 100;
    int width = 0;
    int height = 0;
    std::uint64_t rate = 0;
    friend bool operator==(const FitStep&, const FitStep&) = default;
};

// The settings to try, from the Save tab's own down to the smallest file: the quality lowered
// first, then, at the lowest quality, the size, then, at the smallest size, the rate.
std::vector<FitStep> fitLadder(int width, int height, std::uint64_t rate);

// The file's size at a step (the estimate or the real file); nothing when it could not be made.
using StepBytes = std::function<std::optional<std::uint64_t>(const FitStep& step)>;

struct FitOutcome {
    enum class Status { Fitted, NoneFits, Failed };
    Status status = Status::Failed;
    FitStep step;             // Fitted: the step the file was made at
    std::uint64_t bytes = 0;  // Fitted: the file's size
    int encodes = 0;          // real encodes made
};

// Finds the first step of the ladder that the estimate puts comfortably under `target`, makes
// the file there and checks it; when the real file is still over, the ratio of real to estimated
// size corrects the estimates and the search goes on from the next step. Fails as soon as an
// estimate or an encode does (cancelled included); NoneFits when even the last step is over.
FitOutcome fitUnder(const std::vector<FitStep>& ladder, std::uint64_t target,
                    const StepBytes& estimate, const StepBytes& encode);

}  // namespace exporting
