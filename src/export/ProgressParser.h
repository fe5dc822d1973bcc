#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reading the encoder's progress ("time=HH:MM:SS.xx") from its diagnostic output.
namespace exporting {

// Whole seconds of a text laid out as HH:MM:SS (positions 0-1, 3-4 and 6-7; the separators and
// anything after the eighth character are ignored). Each two-character piece is read with the
// leading-integer rule, so pieces without digits count 0.
std::int64_t Return_Seconds_From_VOB_Duration_Str(std::u16string_view text);

// Position of the last "time=" that has at least eight characters after it: the first match is
// case-sensitive, later ones are searched ignoring case. Positions count UTF-16 units.
std::optional<std::size_t> lastUsableTimePosition(std::u16string_view text);

// Seconds named by one chunk of standard-error bytes, or nothing when the chunk is not UTF-8 or
// holds no usable "time=". Each chunk stands alone.
std::optional<std::int64_t> progressSecondsFromChunk(std::string_view bytes);

// seconds × 100 / duration in single precision, not clamped. A duration of 0 counts as 1 second.
float progressPercent(std::int64_t seconds, std::uint64_t durationSeconds);

}  // namespace exporting
