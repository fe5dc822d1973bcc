#include "support/ScriptedScreenSource.h"

namespace platform {

ScriptedScreenSource::ScriptedScreenSource(SizeF screenSize) : screenSize_(screenSize) {}

void ScriptedScreenSource::queueWindowList(std::vector<WindowInfo> windows) {
    lists_.push_back(std::move(windows));
}

void ScriptedScreenSource::queueImage(Image image) {
    images_.push_back(std::move(image));
}

std::vector<WindowInfo> ScriptedScreenSource::windowList() {
    ++windowListCalls_;
    if (!lists_.empty()) {
        lastList_ = std::move(lists_.front());
        lists_.pop_front();
    }
    return lastList_;
}

Image ScriptedScreenSource::composedImage(const std::vector<std::uint64_t>& windowNumbers) {
    requests_.push_back(windowNumbers);
    if (!images_.empty()) {
        lastImage_ = std::move(images_.front());
        images_.pop_front();
    }
    return lastImage_;
}

}  // namespace platform
