#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The WebP export's command line, built from plain values.
namespace exporting {

std::string webpOutputPath(const std::string& outputFolder);  // output.webp beside the frames

// Milliseconds per frame at the recording's rate: round(1000 / fps), at least 1. A rate of 0
// (never measured) gives img2webp's own default of 100 ms.
std::int64_t webpFrameDurationMs(std::uint64_t recordFps);

// The loop count of the text (its leading integer, 0 loops forever) when it is one a WebP can
// hold, 0 .. 65535; nothing otherwise.
std::optional<std::int32_t> webpLoopCount(std::string_view loopText);

// -loop L -d D <frames first.. until the first missing file or last> -o <output.webp>. The
// duration goes before the first frame, where img2webp applies it to that frame and all later.
std::vector<std::string> webpArguments(std::uint64_t firstFrame, std::uint64_t lastFrame,
                                       std::string_view loopText, std::uint64_t recordFps,
                                       const std::string& outputFolder,
                                       const std::function<bool(const std::string&)>& fileExists);

}  // namespace exporting
