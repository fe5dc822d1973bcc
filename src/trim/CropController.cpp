#include "trim/CropController.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QShortcut>

#include "platform/qt/TextKeyProperty.h"
#include "trim/Log.h"
#include "trim/Timeline.h"
#include "trim/ui/CropBar.h"
#include "trim/ui/CropOverlay.h"
#include "trim/ui/View_Cut_Preview.h"

namespace trim {

namespace {

// Return and Enter apply, Esc cancels, wherever the focus is in `widget`.
void addKeys(QWidget* widget, CropController* controller) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* apply = new QShortcut(QKeySequence(key), widget);
        apply->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(apply, &QShortcut::activated, controller, &CropController::applyCrop);
    }
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
    cancel->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(cancel, &QShortcut::activated, controller, &CropController::cancelCropping);
}

// The bar goes under the preview in the Cut tab's layout.
void placeUnder(QWidget* preview, CropBar* bar) {
    QWidget* tab = preview->parentWidget();
    auto* layout = tab ? qobject_cast<QBoxLayout*>(tab->layout()) : nullptr;
    if (layout) {
        layout->insertWidget(layout->indexOf(preview) + 1, bar);
    }
}

}  // namespace

CropController::CropController(Timeline& timeline, CropControls controls, QObject* parent)
    : QObject(parent), timeline_(timeline), controls_(std::move(controls)) {
    View_Cut_Preview* preview = controls_.preview;
    overlay_ = new CropOverlay(preview);
    overlay_->hide();
    bar_ = new CropBar(preview->parentWidget());
    bar_->hide();
    placeUnder(preview, bar_);
    addKeys(overlay_, this);
    addKeys(bar_, this);
    preview->setShownCrop([this]() -> std::optional<CropRect> {
        return cropping() ? std::nullopt : timeline_.editList().crop;
    });

    connect(overlay_, &CropOverlay::cropDragged, bar_, &CropBar::setCrop);
    connect(bar_, &CropBar::typed, this, [this](const CropRect& typed, CropField changed) {
        show(typedCrop(typed, changed, bar_->aspect(), frame_));
    });
    connect(bar_, &CropBar::aspectChosen, this, [this](CropAspect aspect) {
        overlay_->setAspect(aspect);
        show(cropInAspect(overlay_->crop(), aspect, frame_));
    });
    connect(bar_, &CropBar::applyAsked, this, &CropController::applyCrop);
    connect(bar_, &CropBar::cancelAsked, this, &CropController::cancelCropping);

    //: The Cut menu's command that starts choosing the part of the frames to keep.
    cropAction_ = new QAction(qtTrId("IDD_CROP"), this);
    cropAction_->setProperty(kTextKeyProperty, "IDD_CROP");
    cropAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    //: The Cut menu's command that keeps the whole frames again.
    removeAction_ = new QAction(qtTrId("IDD_REMOVE_CROP"), this);
    removeAction_->setProperty(kTextKeyProperty, "IDD_REMOVE_CROP");
    if (QMenu* menu = controls_.cutMenu) {
        menu->addSeparator();
        menu->addAction(cropAction_);
        menu->addAction(removeAction_);
        connect(menu, &QMenu::aboutToShow, this, &CropController::offerCommands);
    }
    connect(cropAction_, &QAction::triggered, this, &CropController::beginCropping);
    connect(removeAction_, &QAction::triggered, this, &CropController::removeCrop);
    connect(&timeline_, &Timeline::editListChanged, this, [this] {
        controls_.preview->update();
        offerCommands();
    });
    // A recording stored or recovered selects itself whole.
    connect(&timeline_, &Timeline::selectionChanged, this, &CropController::offerCommands);
    preview->installEventFilter(this);
    offerCommands();
}

bool CropController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.preview && event->type() == QEvent::Hide) {
        cancelCropping();
    }
    return QObject::eventFilter(watched, event);
}

bool CropController::cropping() const {
    return !overlay_->isHidden();
}

void CropController::beginCropping() {
    if (controls_.showCutTab) {
        controls_.showCutTab();
    }
    View_Cut_Preview* preview = controls_.preview;
    if (preview->shownFrame().isEmpty()) {
        // The tab just shown has not drawn its frame yet.
        preview->repaint();
    }
    const platform::Image& frame = preview->shownFrame();
    if (frame.isEmpty()) {
        return;
    }
    frame_ = {frame.pixelWidth(), frame.pixelHeight()};
    overlay_->setFrame(frame_, frame.size());
    overlay_->setAspect(bar_->aspect());
    bar_->setFrame(frame_);
    const std::optional<CropRect> crop = timeline_.editList().crop;
    show(crop ? cropOnFrame(*crop, frame_).value_or(wholeFrame(frame_)) : wholeFrame(frame_));
    overlay_->show();
    overlay_->raise();
    bar_->show();
    overlay_->setFocus(Qt::OtherFocusReason);
    preview->update();
}

void CropController::show(const CropRect& crop) {
    overlay_->setCrop(crop);
    bar_->setCrop(crop);
}

void CropController::applyCrop() {
    if (!cropping()) {
        return;
    }
    bar_->takeTyping();
    const std::optional<CropRect> kept = cropToKeep(overlay_->crop(), frame_);
    endCropping();
    if (kept) {
        qCInfo(lcTrim, "crop %dx%d at %d,%d", kept->width, kept->height, kept->x, kept->y);
    } else {
        qCInfo(lcTrim, "crop of the whole frame");
    }
    timeline_.setCrop(kept, qtTrId("IDD_CROP"));
}

void CropController::cancelCropping() {
    endCropping();
}

void CropController::removeCrop() {
    endCropping();
    qCInfo(lcTrim, "crop removed");
    timeline_.setCrop(std::nullopt, qtTrId("IDD_REMOVE_CROP"));
}

void CropController::endCropping() {
    if (!cropping()) {
        return;
    }
    overlay_->hide();
    bar_->hide();
    controls_.preview->setFocus(Qt::OtherFocusReason);
    controls_.preview->update();
}

void CropController::offerCommands() {
    cropAction_->setEnabled(!controls_.recordingExists || controls_.recordingExists());
    removeAction_->setEnabled(timeline_.editList().crop.has_value());
}

}  // namespace trim
