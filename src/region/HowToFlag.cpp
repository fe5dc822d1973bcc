#include "region/HowToFlag.h"

#include <limits>

namespace region {

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::int64_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate toward the sign so that the most negative value is reachable.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            if (value < (kMin + digit) / 10) {
                return kMin;
            }
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10) {
                return kMax;
            }
            value = value * 10 + digit;
        }
    }
    return value;
}

HowToFlagReading readShowSelectRegionHowTo(std::string_view stored) {
    if (stored.empty()) {
        return {.b_Show_Select_Region_How_To = 1, .storeDefault = true};
    }
    return {.b_Show_Select_Region_How_To = leadingInteger(stored), .storeDefault = false};
}

std::string formatShowSelectRegionHowTo(std::int64_t b_Show_Select_Region_How_To) {
    return std::to_string(b_Show_Select_Region_How_To);
}

}  // namespace region
