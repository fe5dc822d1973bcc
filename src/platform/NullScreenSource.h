#pragma once

#include <string>

#include "platform/ScreenSource.h"

namespace platform {

// The source when no desktop can be recorded: it lists nothing, grabs nothing and says why.
class NullScreenSource : public ScreenSource {
  public:
    explicit NullScreenSource(std::string reason) : reason_(std::move(reason)) {}

    std::vector<WindowInfo> windowList() override { return {}; }
    Image composedImage(const std::vector<std::uint64_t>&) override { return {}; }
    SizeF screenSize() const override { return {}; }
    std::string unavailableReason() const override { return reason_; }
    bool listsWindows() const override { return false; }

  private:
    std::string reason_;
};

}  // namespace platform
