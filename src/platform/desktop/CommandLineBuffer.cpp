#include "platform/desktop/CommandLineBuffer.h"

namespace platform {

std::vector<CommandLineBuffer::Line> CommandLineBuffer::take(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!discarding_ && pending_.size() + piece.size() >= maxLineBytes_) {
            pending_.clear();
            discarding_ = true;
        } else if (!discarding_) {
            pending_.append(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        if (discarding_) {
            lines.push_back({{}, true});
        } else {
            lines.push_back({std::move(pending_), false});
        }
        pending_.clear();
        discarding_ = false;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace platform
