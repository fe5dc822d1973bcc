#pragma once

#include <utility>

#include "platform/ScreenSource.h"

namespace platform {

// The source when no desktop can be recorded: it lists nothing, grabs nothing and says why.
class NullScreenSource : public ScreenSource {
  public:
    explicit NullScreenSource(ScreenReason reason) : reason_(std::move(reason)) {}

    std::vector<WindowInfo> windowList() override { return {}; }
    Image composedImage(const std::vector<std::uint64_t>&) override { return {}; }
    SizeF screenSize() const override { return {}; }
    ScreenReason unavailableReason() const override { return reason_; }
    bool listsWindows() const override { return false; }

  private:
    ScreenReason reason_;
};

}  // namespace platform
