#pragma once

#include <QRect>
#include <QWidget>

namespace recording {

// The outline's window around a region (Qt screen coordinates): a ring `kOutlineWidth` wide,
// `kOutlineGap` outside the region, so it never covers a recorded pixel.
constexpr int kOutlineWidth = 3;
constexpr int kOutlineGap = 1;
QRect outlineWindowRect(const QRect& region);

// A red ring around the recorded region while a recording runs. It is one of the app's own
// windows, so the capture leaves it out; it takes neither focus nor the pointer.
class RegionOutline : public QWidget {
    Q_OBJECT

  public:
    RegionOutline();
    void showAround(const QRect& region);
    QRect region() const { return region_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect region_;
};

}  // namespace recording
