#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace region {

// User-defaults key of the region how-to choice; its values are "1" (show) and "0" (do not).
inline constexpr char kShowSelectRegionHowToKey[] = "Brellac_Tamsel_b_Show_Select_Region_How_To";

struct HowToFlagReading {
    std::int64_t b_Show_Select_Region_How_To = 1;
    // True when nothing usable was stored: the caller writes formatShowSelectRegionHowTo(1).
    bool storeDefault = false;
};

// The flag from the stored string (empty when the key is missing). A non-empty string reads as
// its leading decimal integer (white space skipped, optional sign, 0 when it is not a number);
// such a value is kept as stored, whatever it is.
HowToFlagReading readShowSelectRegionHowTo(std::string_view stored);

// Only exactly 1 shows the dialog: "2" or "abc" keep it hidden.
inline bool showsRegionHowTo(std::int64_t b_Show_Select_Region_How_To) {
    return b_Show_Select_Region_How_To == 1;
}

// The flag as stored: decimal, like "%ld".
std::string formatShowSelectRegionHowTo(std::int64_t b_Show_Select_Region_How_To);

}  // namespace region
