#include "export/WebpEncoderChoice.h"

#include <charconv>

namespace exporting {

WebpEncoderKind webpEncoderFromSetting(std::string_view value) {
    return value == "built-in" ? WebpEncoderKind::BuiltIn : WebpEncoderKind::Img2webp;
}

std::string webpEncoderSetting(WebpEncoderKind kind) {
    return kind == WebpEncoderKind::BuiltIn ? "built-in" : "img2webp";
}

bool webpLosslessFromSetting(std::string_view value) {
    return !(value == "false" || value == "0");
}

int webpQualityFromSetting(std::string_view value) {
    int quality = 0;
    const char* end = value.data() + value.size();
    const auto [at, error] = std::from_chars(value.data(), end, quality);
    if (error != std::errc() || at != end || quality < 0 || quality > 100) {
        return kDefaultWebpQuality;
    }
    return quality;
}

}  // namespace exporting
