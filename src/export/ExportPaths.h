#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// File names inside the working folders, as the exports and the encoders see them.
namespace exporting {

// "<folder>/image%ld.png": an export frame or palette sample.
std::string exportImagePath(const std::string& folder, std::uint64_t k);

// Doubles every "%" so that ffmpeg's numbered-file handling reads the text literally.
std::string escapePercent(std::string_view text);

// "<folder>/image%d.png" as ffmpeg's image-sequence input, the folder part taken literally.
std::string imageSequencePattern(const std::string& folder);

// A relative path that starts with "-" would be read by the tools as an option.
std::string pathArgument(const std::string& path);

}  // namespace exporting
