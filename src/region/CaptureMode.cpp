#include <memory>

#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "region/HowToFlag.h"
#include "region/Window_Region_How_It_Works.h"
#include "region/Window_Transparent_Region.h"

// Full-screen and region capture modes.

void AppDelegate::OnRecordFullScreen(QObject* /*sender*/) {
    i_Type_Screen_Capture = 0;
}

void AppDelegate::OnRecordRegion(QObject* /*sender*/) {
    // One selection at a time; a second command while the overlay is up has nothing to do.
    if (pFullScreen) {
        return;
    }
    if (region::showsRegionHowTo(b_Show_Select_Region_How_To)) {
        auto howTo = std::make_unique<Window_Region_How_It_Works>(*this, window);
        howTo->runModal();
        howTo->close();
    }

    i_Type_Screen_Capture = 1;
    GetScreenSize();
    // The overlay is owned here for the whole run; pFullScreen only watches it, so the screen
    // observer can end and close it without deleting it under its own modal loop.
    auto overlay = std::make_unique<Window_Transparent_Region>(*this);
    pFullScreen = overlay.get();
    size_Region = {320, 240};
    overlay->windowTransparentRegion()->runModal();

    overlay->close();
    pFullScreen = nullptr;
}
