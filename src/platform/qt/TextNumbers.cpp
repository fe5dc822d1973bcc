#include "platform/qt/TextNumbers.h"

#include <stdlib.h>

#include <locale.h>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i;
}

// Length of the decimal number at the start of `text`, 0 when there is none.
std::size_t leadingNumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t intEnd = skipDigits(text, i);
    bool haveDigits = intEnd > i;
    i = intEnd;
    if (i < text.size() && text[i] == '.') {
        std::size_t fracEnd = skipDigits(text, i + 1);
        haveDigits = haveDigits || fracEnd > i + 1;
        i = fracEnd;
    }
    if (!haveDigits) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        std::size_t expEnd = skipDigits(text, j);
        if (expEnd > j) {
            i = expEnd;
        }
    }
    return i;
}

locale_t cLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::int64_t integerValue(std::string_view text) {
    std::size_t i = skipSpace(text, 0);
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
        int digit = text[i] - '0';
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

std::int32_t intValue(std::string_view text) {
    std::int64_t value = integerValue(text);
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

float floatValue(std::string_view text) {
    text.remove_prefix(skipSpace(text, 0));
    std::size_t length = leadingNumberLength(text);
    if (length == 0) {
        return 0.0f;
    }
    // Only the validated number reaches strtod, so its hex, "inf" and "nan" forms never apply.
    std::string number(text.substr(0, length));
    double value = strtod_l(number.c_str(), nullptr, cLocale());
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return value > 0 ? kInfinity : -kInfinity;
    }
    return static_cast<float>(value);
}

}  // namespace platform
