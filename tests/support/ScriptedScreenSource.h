#pragma once

#include <deque>

#include "platform/ScreenSource.h"

namespace platform {

// A screen source for tests: hands out scripted window lists and images and records every call.
// When its script runs out it repeats the last list or image. Main thread only, like the real one.
class ScriptedScreenSource : public ScreenSource {
  public:
    explicit ScriptedScreenSource(SizeF screenSize = {1440, 900});

    // Queue the answer of a later windowList() / composedImage() call.
    void queueWindowList(std::vector<WindowInfo> windows);
    void queueImage(Image image);
    void setUnavailableReason(ScreenReason reason) { reason_ = std::move(reason); }
    void setScreenSize(SizeF size) { screenSize_ = size; }
    // What changedInLastGrab() answers from now on.
    void setChangedInLastGrab(std::optional<RectF> changed) { changed_ = changed; }

    std::vector<WindowInfo> windowList() override;
    Image composedImage(const std::vector<std::uint64_t>& windowNumbers) override;
    SizeF screenSize() const override { return screenSize_; }
    ScreenReason unavailableReason() const override { return reason_; }
    std::optional<RectF> changedInLastGrab() const override { return changed_; }

    // The calls made so far.
    int windowListCalls() const { return windowListCalls_; }
    const std::vector<std::vector<std::uint64_t>>& composedRequests() const { return requests_; }

  private:
    SizeF screenSize_;
    ScreenReason reason_;
    std::optional<RectF> changed_;
    std::deque<std::vector<WindowInfo>> lists_;
    std::deque<Image> images_;
    std::vector<WindowInfo> lastList_;
    Image lastImage_;
    int windowListCalls_ = 0;
    std::vector<std::vector<std::uint64_t>> requests_;
};

}  // namespace platform
