#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ScreenReason.h"

// Plain rules of the desktop portal's ScreenCast conversation, apart from D-Bus.
namespace platform::portal {

// Source types and cursor modes are bit sets in the portal's interface.
inline constexpr std::uint32_t kMonitorSource = 1;
inline constexpr std::uint32_t kWindowSource = 2;
inline constexpr std::uint32_t kCursorHidden = 1;
inline constexpr std::uint32_t kCursorEmbedded = 2;
inline constexpr std::uint32_t kPersistUntilRevoked = 2;

// The object path of the Request the portal makes for `token`, known before the call so the
// answer cannot arrive before we listen for it: the caller's unique name without its ':' and
// with '.' as '_'.
std::string requestPath(std::string_view uniqueName, std::string_view token);

// Monitors always; windows too where the portal offers them.
std::uint32_t sourceTypesToAsk(std::uint32_t available);

// Embedded or hidden as the setting says, where the portal offers that mode; 0 when the portal
// offers neither (then the option is left out and the portal uses its default).
std::uint32_t cursorModeToAsk(std::uint32_t available, bool recordPointer);

// The steps of the conversation, for the user's sentence when one fails.
enum class Step { CreateSession, SelectSources, Start, OpenRemote };

// What a Request's Response code means: empty for success (0), else what the user is told;
// 1 is the user saying no in the desktop's dialog.
ScreenReason responseProblem(Step step, std::uint32_t response);

// What the user is told of a call the portal did not answer at all (no portal, no ScreenCast,
// an error, whose message goes with it).
ScreenReason callProblem(Step step, std::string_view errorName, std::string_view errorMessage);

// What the user is told when the share ends while it ran (stopped from the desktop).
ScreenReason endedProblem();

}  // namespace platform::portal
