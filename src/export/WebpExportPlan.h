#pragma once

#include <cstdint>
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

// img2webp (libwebp 1.2) reads at most this many arguments from an argument file.
inline constexpr std::size_t kImg2webpArgumentFileLimit = 16384;

// One frame of the WebP: its file, named relative to the output folder, and how long it shows.
struct WebpFrame {
    std::string file;
    std::uint64_t durationMs = 0;
};

// One img2webp run over the given frames, each with its own duration (a "-d" goes before a frame
// whose duration differs from the one before). The tool runs in the output folder and names the
// frames and its output relative to it: short names that hold no white space (the argument file
// splits at white space and knows no quoting) whatever the folder's path. The list goes into
// the argument file while it fits there, so the command line stays short; a longer one goes on
// the command line itself, where a name costs about 26 bytes of the kernel's argument space.
struct WebpInvocation {
    std::vector<std::string> arguments;  // the command line
    std::string workingDirectory;        // the output folder
    std::string argumentFile;            // where argumentFileText goes before the run; empty: none
    std::string argumentFileText;        // one argument a line
};

WebpInvocation webpInvocation(const std::vector<WebpFrame>& frames, std::string_view loopText,
                              const std::string& outputFolder, const std::string& argumentFile);

// img2webp cannot scale: frames of another size than the recording's are written beside the
// frames under these names first, and removed after the run.
std::string webpScaledFrameName(std::size_t index);

// A WebP's width and height are at most this.
inline constexpr std::int64_t kMaxWebpDimension = 16383;

// The argument file's place: the export folder, which the WebP export empties and never fills.
std::string webpArgumentFilePath(const std::string& exportFolder);

}  // namespace exporting
