#pragma once

#include <string>
#include <string_view>

// Which encoder makes the GIF, as the settings file remembers it.
namespace exporting {

enum class GifEncoderKind { Ffmpeg = 0, BuiltIn = 1 };

inline constexpr const char* kGifEncoderKey = "GIF/Encoder";
inline constexpr const char* kGifDitherKey = "GIF/Dither";
inline constexpr const char* kGifQualityKey = "GIF/Quality";
inline constexpr const char* kGifColoursKey = "GIF/Colours";

// "ffmpeg" or "built-in"; anything else (nothing stored, a hand-edited value) is ffmpeg.
GifEncoderKind gifEncoderFromSetting(std::string_view value);
std::string gifEncoderSetting(GifEncoderKind kind);

// "true"/"false" as QSettings writes them, also "1"/"0"; anything else keeps dithering on.
bool gifDitherFromSetting(std::string_view value);

}  // namespace exporting
