#include "region/CaptureModeController.h"

#include <memory>
#include <utility>

#include "region/CaptureChoice.h"
#include "region/CaptureMode.h"
#include "region/HowToFlag.h"
#include "region/ui/Window_Region_How_It_Works.h"
#include "region/ui/Window_Transparent_Region.h"

namespace region {

CaptureModeController::CaptureModeController(CaptureChoice& choice, CaptureModeControls controls,
                                             CaptureModeServices services, QObject* parent)
    : QObject(parent), choice_(choice), controls_(controls), services_(std::move(services)) {}

void CaptureModeController::OnRecordFullScreen() {
    choice_.set_i_Type_Screen_Capture(static_cast<std::int64_t>(CaptureMode::FullScreen));
}

void CaptureModeController::OnRecordRegion() {
    // One selection at a time; a second command while the overlay is up has nothing to do.
    if (pFullScreen) {
        return;
    }
    if (showsRegionHowTo(choice_.b_Show_Select_Region_How_To())) {
        auto howTo = std::make_unique<Window_Region_How_It_Works>(choice_, services_.settings,
                                                                  controls_.window);
        howTo->runModal();
        howTo->close();
    }

    choice_.set_i_Type_Screen_Capture(static_cast<std::int64_t>(CaptureMode::Region));
    services_.GetScreenSize();
    // The overlay is owned here for the whole run; pFullScreen only watches it, so the screen
    // observer can end and close it without deleting it under its own modal loop.
    auto overlay = std::make_unique<Window_Transparent_Region>(*this);
    pFullScreen = overlay.get();
    choice_.set_size_Region({320, 240});
    overlay->windowTransparentRegion()->runModal();

    overlay->close();
    pFullScreen = nullptr;
}

void CaptureModeController::endSelectionForNewScreen() {
    // The overlay was laid out for the old screen: end its run, take it down and fall back to
    // full screen. The region command that runs it then cleans up and releases it.
    QPointer<Window_Transparent_Region> overlay = pFullScreen;
    overlay->endSheet();
    overlay->close();
    pFullScreen = nullptr;
    choice_.set_i_Type_Screen_Capture(static_cast<std::int64_t>(CaptureMode::FullScreen));
}

}  // namespace region
