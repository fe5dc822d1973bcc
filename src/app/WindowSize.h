#pragma once

#include <QSize>
#include <algorithm>

// The main window's smallest size, below which its tabs no longer fit.
inline constexpr int kMinimumWindowWidth = 556;
inline constexpr int kMinimumWindowHeight = 425;

// A size the main window is asked to take, grown to the smallest it may have.
inline QSize mainWindowSizeFor(QSize proposedSize) {
    return {std::max(kMinimumWindowWidth, proposedSize.width()),
            std::max(kMinimumWindowHeight, proposedSize.height())};
}
