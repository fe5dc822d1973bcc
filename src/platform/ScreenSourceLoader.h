#pragma once

#include <QString>
#include <memory>
#include <string>

#include "platform/ScreenSource.h"
#include "platform/ScreenSourceChoice.h"

class QSettings;

namespace platform {

class X11ScreenSource;

inline constexpr const char* kRestoreTokenKey = "ScreenCast/RestoreToken";
inline constexpr const char* kRecordPointerKey = "ScreenCast/RecordPointer";
inline constexpr const char* kShowPointerKey = "Recording/ShowPointer";

// Whether frames show the pointer: off unless chosen; the older share-only key still counts
// until the option is set.
bool showPointerSetting(const QSettings& settings);

// Picks the screen source at start-up in two steps: before the application object exists (the
// choice decides Qt's platform), and after it (the portal source needs its event loop).
class ScreenSourceLoader {
  public:
    // `requested` is x11, portal, none or empty (pick); see requestedScreenSource().
    explicit ScreenSourceLoader(const std::string& requested);
    ~ScreenSourceLoader();

    const ScreenSourceChoice& choice() const { return choice_; }

    // Sets QT_QPA_PLATFORM for the choice unless the user set it: the portal source wants a
    // native Wayland window, X11 capture an X11 one.
    void choosePlatform() const;

    // The source; never null. `settingsFile` as in AppEnvironment (empty: the user's own).
    // Call once, after the application object exists.
    std::unique_ptr<ScreenSource> load(const QString& settingsFile);

  private:
    ScreenSourceChoice choice_;
    std::unique_ptr<X11ScreenSource> x11_;
};

}  // namespace platform
