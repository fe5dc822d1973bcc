#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exporting {

// Strict UTF-8 to UTF-16: no text at all for malformed input (overlong forms, surrogates, code
// points past U+10FFFF, cut sequences), as a tool's output chunk is either text or ignored.
std::optional<std::u16string> decodeUtf8(std::string_view bytes);

}  // namespace exporting
