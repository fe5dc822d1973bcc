#include "app/ui/GatedTabWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

GatedTabWidget::GatedTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new GatedTabBar(this));
    connect(this, &QTabWidget::currentChanged, this, &GatedTabWidget::onCurrentChanged);
}

bool GatedTabWidget::allows(int index) const {
    return !gate_ || gate_(index);
}

void GatedTabWidget::selectTabAtIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex() || !allows(index)) {
        return;
    }
    setCurrentIndex(index);
}

void GatedTabWidget::onCurrentChanged(int index) {
    if (reverting_) {
        return;
    }
    if (index == shownIndex_) {
        return;
    }
    // Paths the tab bar does not filter (accessibility actions, mnemonics) are checked here.
    if (shownIndex_ >= 0 && !allows(index)) {
        reverting_ = true;
        setCurrentIndex(shownIndex_);
        reverting_ = false;
        return;
    }
    shownIndex_ = index;
    Q_EMIT tabSelected(index);
}

void GatedTabWidget::keyPressEvent(QKeyEvent* event) {
    bool ctrl = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (ctrl && event->key() == Qt::Key_Tab) {
        step = 1;
    } else if (ctrl && event->key() == Qt::Key_Backtab) {
        step = -1;
    }
    if (step != 0 && count() > 0) {
        int target = (currentIndex() + step + count()) % count();
        if (!allows(target)) {
            event->accept();
            return;
        }
    }
    QTabWidget::keyPressEvent(event);
}

GatedTabBar::GatedTabBar(GatedTabWidget* owner) : QTabBar(owner), owner_(owner) {}

int GatedTabBar::neighbourTab(int from, int step) const {
    for (int index = from + step; index >= 0 && index < count(); index += step) {
        if (isTabEnabled(index) && isTabVisible(index)) {
            return index;
        }
    }
    return -1;
}

bool GatedTabBar::event(QEvent* event) {
    int target = -1;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                target = tabAt(mouse->position().toPoint());
            }
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            int delta =
                wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
            if (delta != 0) {
                target = neighbourTab(currentIndex(), delta > 0 ? -1 : 1);
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            bool rtl = layoutDirection() == Qt::RightToLeft;
            if (key->key() == Qt::Key_Left) {
                target = neighbourTab(currentIndex(), rtl ? 1 : -1);
            } else if (key->key() == Qt::Key_Right) {
                target = neighbourTab(currentIndex(), rtl ? -1 : 1);
            }
            break;
        }
        default:
            break;
    }
    if (target >= 0 && target != currentIndex() && !owner_->allows(target)) {
        event->accept();
        return true;
    }
    return QTabBar::event(event);
}
