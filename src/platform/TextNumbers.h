#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The number a text starts with: leading white space skipped, an optional sign, then decimal
// digits up to the first other character; 0 when no digit follows. Values beyond the 64-bit range
// saturate instead of wrapping.
std::int64_t integerValue(std::string_view text);

// The same rule narrowed to a 32-bit signed value, saturating.
std::int32_t intValue(std::string_view text);

}  // namespace platform
