#pragma once

#include <QObject>
#include <cstdint>

#include "platform/Geometry.h"
#include "region/FrameDimension.h"

namespace region {

// What is captured and how often: the mode, the region and its overlay's handles, whether the
// region how-to is shown first, and the capture rate. Each setter signals only a real change.
// Main thread only.
class CaptureChoice : public QObject {
    Q_OBJECT

  public:
    explicit CaptureChoice(QObject* parent = nullptr);

    // 0 full screen, 1 region (CaptureMode).
    std::int64_t i_Type_Screen_Capture() const { return i_Type_Screen_Capture_; }
    void set_i_Type_Screen_Capture(std::int64_t value);
    // The capture rectangle in overlay coordinates (lower-left origin).
    const platform::RectF& rect_Screen_Region() const { return rect_Screen_Region_; }
    void set_rect_Screen_Region(const platform::RectF& value);
    // The size the rectangle starts at when the overlay is laid out.
    platform::SizeF size_Region() const { return size_Region_; }
    void set_size_Region(platform::SizeF value);
    // The overlay's five handle squares, by role.
    const ScreenPointSquares& arrayScreenPointSquare() const { return arrayScreenPointSquare_; }
    void set_arrayScreenPointSquare(ScreenPointSquares value);
    // 1: the how-to comes before the overlay (HowToFlag).
    std::int64_t b_Show_Select_Region_How_To() const { return b_Show_Select_Region_How_To_; }
    void set_b_Show_Select_Region_How_To(std::int64_t value);
    // Frames per second asked of the capture tick.
    std::uint64_t u_FPS() const { return u_FPS_; }
    void set_u_FPS(std::uint64_t value);

  Q_SIGNALS:
    void i_Type_Screen_CaptureChanged(std::int64_t i_Type_Screen_Capture);
    void rect_Screen_RegionChanged(const platform::RectF& rect_Screen_Region);
    void size_RegionChanged(platform::SizeF size_Region);
    void arrayScreenPointSquareChanged();
    void b_Show_Select_Region_How_ToChanged(std::int64_t b_Show_Select_Region_How_To);
    void u_FPSChanged(std::uint64_t u_FPS);

  private:
    std::int64_t i_Type_Screen_Capture_ = 0;
    platform::RectF rect_Screen_Region_;
    platform::SizeF size_Region_;
    ScreenPointSquares arrayScreenPointSquare_;
    std::int64_t b_Show_Select_Region_How_To_ = 0;
    std::uint64_t u_FPS_ = 0;
};

}  // namespace region
