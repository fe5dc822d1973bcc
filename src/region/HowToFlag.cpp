#include "region/HowToFlag.h"

#include "platform/qt/TextNumbers.h"

namespace region {

HowToFlagReading readShowSelectRegionHowTo(std::string_view stored) {
    if (stored.empty()) {
        return {.b_Show_Select_Region_How_To = 1, .storeDefault = true};
    }
    return {.b_Show_Select_Region_How_To = platform::integerValue(stored), .storeDefault = false};
}

std::string formatShowSelectRegionHowTo(std::int64_t b_Show_Select_Region_How_To) {
    return std::to_string(b_Show_Select_Region_How_To);
}

}  // namespace region
