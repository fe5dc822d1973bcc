#pragma once

#include <string>
#include <vector>

namespace platform {

// Why the screen cannot be recorded: an interface text key with what fills its %1, %2. The
// platform layer has no text table and makes some reasons off the main thread, so the text is
// looked up where it is shown (screenReasonText()).
struct ScreenReason {
    std::string key = {};                   // an IDD_ key; empty while capture works
    std::vector<std::string> details = {};  // for the text's %1, %2
    std::string systemMessage = {};         // the desktop's own words, shown after the text

    bool empty() const { return key.empty(); }
    friend bool operator==(const ScreenReason&, const ScreenReason&) = default;
};

}  // namespace platform
