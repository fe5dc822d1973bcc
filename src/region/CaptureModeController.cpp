#include "region/CaptureModeController.h"

#include <memory>

#include "region/CaptureMode.h"
#include "region/HowToFlag.h"
#include "region/Window_Region_How_It_Works.h"
#include "region/Window_Transparent_Region.h"

namespace region {

CaptureModeController::CaptureModeController(RegionContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {}

void CaptureModeController::OnRecordFullScreen() {
    context_.i_Type_Screen_Capture = static_cast<std::int64_t>(CaptureMode::FullScreen);
}

void CaptureModeController::OnRecordRegion() {
    // One selection at a time; a second command while the overlay is up has nothing to do.
    if (context_.pFullScreen) {
        return;
    }
    if (showsRegionHowTo(context_.b_Show_Select_Region_How_To)) {
        auto howTo = std::make_unique<Window_Region_How_It_Works>(
            context_.b_Show_Select_Region_How_To, context_.settings, context_.window);
        howTo->runModal();
        howTo->close();
    }

    context_.i_Type_Screen_Capture = static_cast<std::int64_t>(CaptureMode::Region);
    context_.GetScreenSize();
    // The overlay is owned here for the whole run; pFullScreen only watches it, so the screen
    // observer can end and close it without deleting it under its own modal loop.
    auto overlay = std::make_unique<Window_Transparent_Region>(context_);
    context_.pFullScreen = overlay.get();
    context_.size_Region = {320, 240};
    overlay->windowTransparentRegion()->runModal();

    overlay->close();
    context_.pFullScreen = nullptr;
}

void CaptureModeController::endSelectionForNewScreen() {
    // The overlay was laid out for the old screen: end its run, take it down and fall back to
    // full screen. The region command that runs it then cleans up and releases it.
    QPointer<Window_Transparent_Region> overlay = context_.pFullScreen;
    overlay->endSheet();
    overlay->close();
    context_.pFullScreen = nullptr;
    context_.i_Type_Screen_Capture = static_cast<std::int64_t>(CaptureMode::FullScreen);
}

}  // namespace region
