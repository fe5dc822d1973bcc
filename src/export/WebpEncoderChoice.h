#pragma once

#include <string>
#include <string_view>

// Which encoder makes the WebP and how, as the settings file remembers it.
namespace exporting {

enum class WebpEncoderKind { Img2webp = 0, BuiltIn = 1 };

inline constexpr const char* kWebpEncoderKey = "WebP/Encoder";
inline constexpr const char* kWebpLosslessKey = "WebP/Lossless";
inline constexpr const char* kWebpQualityKey = "WebP/Quality";
// The lossy quality the built-in encoder starts at, img2webp's own default.
inline constexpr int kDefaultWebpQuality = 75;

// "img2webp" or "built-in"; anything else (nothing stored, a hand-edited value) is img2webp.
WebpEncoderKind webpEncoderFromSetting(std::string_view value);
std::string webpEncoderSetting(WebpEncoderKind kind);

// "false" or "0" is lossy; anything else lossless.
bool webpLosslessFromSetting(std::string_view value);

// A whole number 0 .. 100; anything else is the default quality.
int webpQualityFromSetting(std::string_view value);

}  // namespace exporting
