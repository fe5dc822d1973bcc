#include "trim/ui/CutRangeAccessible.h"

#include <QPointer>

#include "platform/qt/QtDrawing.h"
#include "trim/ui/View_Cut_Range.h"

namespace trim {

namespace {

// One handle: a slider-like value with no object of its own, reached through its parent.
class CutHandleAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
  public:
    CutHandleAccessible(CutRangeAccessible* parent, View_Cut_Range* view, CutHandle handle)
        : parent_(parent), view_(view), handle_(handle) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Slider; }

    QString text(QAccessible::Text t) const override {
        if (!view_) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return View_Cut_Range::handleName(handle_);
            case QAccessible::Value:
                return QStringLiteral("%1 %").arg(
                    static_cast<double>(view_->handlePercent(handle_)), 0, 'f', 1);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!view_) {
            return {};
        }
        const platform::RectF& r = handle_ == CutHandle::Menor ? view_->tracker().rectMenor()
                                                               : view_->tracker().rectMaior();
        const QRectF local = platform::topLeftRect(r, view_->height());
        return QRect(view_->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = view_->hasFocus() && view_->focusedHandle() == handle_;
        s.disabled = !view_->isEnabled();
        s.invisible = !view_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : nullptr;
    }

    QVariant currentValue() const override {
        return view_ ? QVariant(static_cast<double>(view_->handlePercent(handle_))) : QVariant();
    }
    // The selection changes through the pointer and the keys, which keep its rules.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override {
        const std::uint64_t frames = view_ ? view_->timelineFrames() : 0;
        return frames ? 100.0 / static_cast<double>(frames) : 1.0;
    }

  private:
    CutRangeAccessible* parent_;
    QPointer<View_Cut_Range> view_;
    CutHandle handle_;
};

QAccessibleInterface* cutRangeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("View_Cut_Range") && object && object->isWidgetType()) {
        return new CutRangeAccessible(static_cast<View_Cut_Range*>(object));
    }
    return nullptr;
}

}  // namespace

CutRangeAccessible::CutRangeAccessible(View_Cut_Range* view)
    : QAccessibleWidget(view, QAccessible::Grouping) {}

CutRangeAccessible::~CutRangeAccessible() {
    for (QAccessibleInterface* handle : handles_) {
        if (handle) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(handle));
        }
    }
}

View_Cut_Range* CutRangeAccessible::view() const {
    return static_cast<View_Cut_Range*>(widget());
}

QAccessibleInterface* CutRangeAccessible::child(int index) const {
    if (index < 0 || index > 1) {
        return nullptr;
    }
    if (!handles_[index]) {
        handles_[index] = new CutHandleAccessible(const_cast<CutRangeAccessible*>(this), view(),
                                                  index == 0 ? CutHandle::Menor : CutHandle::Maior);
        QAccessible::registerAccessibleInterface(handles_[index]);
    }
    return handles_[index];
}

int CutRangeAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < 2; ++i) {
        if (child && child == handles_[i]) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* CutRangeAccessible::focusChild() const {
    if (!view()->hasFocus()) {
        return nullptr;
    }
    return child(view()->focusedHandle() == CutHandle::Menor ? 0 : 1);
}

QAccessibleInterface* CutRangeAccessible::childAt(int x, int y) const {
    for (int i = 0; i < 2; ++i) {
        if (child(i)->rect().contains(x, y)) {
            return child(i);
        }
    }
    return nullptr;
}

void installCutRangeAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(cutRangeFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace trim
