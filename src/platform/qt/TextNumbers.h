#pragma once

#include <cstdint>
#include <string_view>

// The leading-number readings of a text field's contents. They never depend on the locale: the
// texts hold numbers the user typed or that we formatted with a plain "%ld".
namespace platform {

// Leading white space, an optional sign, decimal digits up to the first other character; 0 when no
// digit follows. Values beyond the 64-bit range saturate instead of wrapping.
std::int64_t integerValue(std::string_view text);

// The same reading, saturated to the signed 32-bit range (what a "%d" argument can carry).
std::int32_t intValue(std::string_view text);

// Leading white space, then a decimal number (sign, digits, fraction, exponent) read in double
// precision and rounded to single precision; 0 when the text does not start with a number.
float floatValue(std::string_view text);

}  // namespace platform
