#include "region/CaptureChoice.h"

#include <utility>

namespace region {

CaptureChoice::CaptureChoice(QObject* parent) : QObject(parent) {}

void CaptureChoice::set_i_Type_Screen_Capture(std::int64_t value) {
    if (value != i_Type_Screen_Capture_) {
        i_Type_Screen_Capture_ = value;
        Q_EMIT i_Type_Screen_CaptureChanged(value);
    }
}

void CaptureChoice::set_rect_Screen_Region(const platform::RectF& value) {
    if (value != rect_Screen_Region_) {
        rect_Screen_Region_ = value;
        Q_EMIT rect_Screen_RegionChanged(value);
    }
}

void CaptureChoice::set_size_Region(platform::SizeF value) {
    if (value != size_Region_) {
        size_Region_ = value;
        Q_EMIT size_RegionChanged(value);
    }
}

void CaptureChoice::set_arrayScreenPointSquare(ScreenPointSquares value) {
    if (value != arrayScreenPointSquare_) {
        arrayScreenPointSquare_ = std::move(value);
        Q_EMIT arrayScreenPointSquareChanged();
    }
}

void CaptureChoice::set_b_Show_Select_Region_How_To(std::int64_t value) {
    if (value != b_Show_Select_Region_How_To_) {
        b_Show_Select_Region_How_To_ = value;
        Q_EMIT b_Show_Select_Region_How_ToChanged(value);
    }
}

void CaptureChoice::set_u_FPS(std::uint64_t value) {
    if (value != u_FPS_) {
        u_FPS_ = value;
        Q_EMIT u_FPSChanged(value);
    }
}

}  // namespace region
