#include "export/GifEncoderChoice.h"

namespace exporting {

GifEncoderKind gifEncoderFromSetting(std::string_view value) {
    return value == "built-in" ? GifEncoderKind::BuiltIn : GifEncoderKind::Ffmpeg;
}

std::string gifEncoderSetting(GifEncoderKind kind) {
    return kind == GifEncoderKind::BuiltIn ? "built-in" : "ffmpeg";
}

bool gifDitherFromSetting(std::string_view value) {
    return !(value == "false" || value == "0");
}

}  // namespace exporting
