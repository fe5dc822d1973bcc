#include <QWidget>

#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "platform/ScreenSource.h"
#include "recording/OutputSizeRule.h"
#include "recording/OwnWindowFilter.h"
#include "recording/View_Record_Preview.h"
#include "recording/WindowIdList.h"
#include "recording/WindowInfoRecords.h"

// The capture tick: list the windows, leave ours out, grab the rest, store it, redraw.

void AppDelegate::TimerRefreshVideoRoutine() {
    updateWindowList();
    arrayWindowsMinusScreenCamera = recording::windowsMinusOwn(arrayController);
    createMultiWindowShot(arrayWindowsMinusScreenCamera);
    frameDue = true;
    // A minimised window is not drawn, yet the recording goes on: capture without drawing.
    // Likewise when the screen did not change: the preview already shows this very frame.
    const platform::Image previous = imageScreenCaptureFinal;
    makeFinalFrame();
    if (window->isMinimized() || !viewRecordPreview->isVisible() ||
        viewRecordPreview->shows(imageScreenCaptureFinal)) {
        captureFrame();
        frameDue = false;
        return;
    }
    // The full-screen frame differs from the last only where the screen changed: only that
    // part of the preview is drawn again.
    if (const std::optional<platform::RectF> changed = fullScreenChange()) {
        viewRecordPreview->updateChangedPart(previous, imageScreenCaptureFinal, *changed);
        return;
    }
    viewRecordPreview->update();
}

void AppDelegate::updateWindowList() {
    std::vector<recording::WindowInfoRecord> records;
    if (auto* source = screenSource()) {
        records = recording::windowInfoRecordsFrom(source->windowList());
    }
    windowListData = recording::collectWindowEntries(records);
    arrayController = *windowListData->outputArray;
}

void AppDelegate::createMultiWindowShot(const std::vector<recording::WindowEntry>& entries) {
    auto* source = screenSource();
    if (!source || !captureUnavailableReason.isEmpty()) {
        return;
    }
    const std::vector<std::uint32_t> ids = recording::newWindowListFromSelection(entries);
    grabBeforeLast = imgScreenCapture;
    setOutputImage(source->composedImage({ids.begin(), ids.end()}));
    lastGrabChange = source->changedInLastGrab();
}

std::optional<platform::RectF> AppDelegate::fullScreenChange() const {
    if (i_Type_Screen_Capture != 0 || !imageScreenCaptureFinal.sharesPixelsWith(imgScreenCapture)) {
        return std::nullopt;
    }
    return lastGrabChange;
}

void AppDelegate::setOutputImage(const platform::Image& image) {
    platform::Image stored = recording::applyOutputSizeRule(image, frame_Screen.width);
    if (!stored.isEmpty()) {
        imgScreenCapture = std::move(stored);
    }
}

void AppDelegate::checkScreenSource() {
    auto* source = screenSource();
    captureUnavailableReason =
        source ? QString::fromStdString(source->unavailableReason()) : QString();
    if (!captureUnavailableReason.isEmpty()) {
        qWarning("Vantelo: cannot capture the screen: %s", qPrintable(captureUnavailableReason));
        viewRecordPreview->update();
        showErrorAlert(captureUnavailableReason);
    }
}
