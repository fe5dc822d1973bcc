#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/ScreenSource.h"

namespace platform {

class PipeWireStream;
class PortalScreenCast;
struct PortalStream;

// The screen source of a Wayland desktop: the monitor (or window) the user shares through the
// desktop portal, streamed by PipeWire. Windows are not listed and cannot be left out: every
// grab is the whole shared picture. The share is asked for at construction and may be refused,
// granted later or ended from the desktop; the listener hears of each change. A grab never
// waits: with no new picture since the last grab it is the same picture again.
class PortalScreenSource : public QObject, public ScreenSource {
    Q_OBJECT
  public:
    struct Settings {
        bool recordPointer = true;
        // Lets the desktop restore the last share without asking; empty the first time.
        std::string restoreToken;
        // Keeps the token the desktop gave for the next start.
        std::function<void(const std::string&)> keepRestoreToken;
    };

    explicit PortalScreenSource(Settings settings,
                                QDBusConnection bus = QDBusConnection::sessionBus(),
                                QObject* parent = nullptr);
    ~PortalScreenSource() override;

    std::vector<WindowInfo> windowList() override { return {}; }
    Image composedImage(const std::vector<std::uint64_t>& windowNumbers) override;
    std::optional<RectF> changedInLastGrab() const override { return lastChange_; }
    SizeF screenSize() const override;
    SizeF screenSizeInPoints() const override;
    ScreenReason unavailableReason() const override;
    SourceAvailability availability() const override;

    bool canLeaveOwnWindowsOut() const override { return false; }
    bool availabilityCanChange() const override { return true; }
    bool deliversChangeRegions() const override { return true; }
    bool listsWindows() const override { return false; }
    void setListener(ScreenSourceListener* listener) override { listener_ = listener; }
    void askAgain() override;
    void setShowsPointer(bool show) override { settings_.recordPointer = show; }
    bool canShowPointer() const override { return true; }

    // Pictures PipeWire delivered on the current (or the ended) share, and how many grabs took a
    // new one.
    std::uint64_t framesDelivered() const;
    std::uint64_t framesTaken() const;

  private:
    enum class Phase { Asking, Starting, Running, Unavailable };

    void ask();
    void onShared(int remoteFd, const PortalStream& stream, const QString& restoreToken);
    void onFailed(const ScreenReason& reason);
    void onFirstFrame();
    void onEnded();
    void becomeUnavailable(const ScreenReason& reason);
    void dropCast();

    Settings settings_;
    QDBusConnection bus_;
    Phase phase_ = Phase::Asking;
    ScreenReason reason_;
    std::unique_ptr<PortalScreenCast> cast_;
    std::unique_ptr<PipeWireStream> stream_;
    SizeF logicalSize_;
    Image lastImage_;
    std::optional<RectF> lastChange_;
    ScreenSourceListener* listener_ = nullptr;
    std::uint64_t share_ = 0;  // counts the shares, so a late answer finds its own
    std::uint64_t endedDelivered_ = 0;
    std::uint64_t endedTaken_ = 0;
};

}  // namespace platform
