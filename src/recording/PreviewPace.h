#pragma once

#include <chrono>

namespace recording {

// While recording a screen that changes over much of its area, the preview is drawn at most
// about 30 times a second: at 60 fps, drawing every other frame halves what the preview costs,
// and the recording still takes every frame. Small changes are drawn at once (they cost
// little), and so is everything while not recording.
constexpr std::chrono::milliseconds kPreviewLargeChangeInterval{30};
constexpr double kPreviewLargeChangeFraction = 0.25;

inline bool previewDrawingDeferred(bool recording, double changedFraction,
                                   std::chrono::steady_clock::duration sinceLastLargeDrawing) {
    return recording && changedFraction >= kPreviewLargeChangeFraction &&
           sinceLastLargeDrawing < kPreviewLargeChangeInterval;
}

}  // namespace recording
