#include "export/OutputTail.h"

namespace exporting {
namespace {

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Position where the last `count` lines of `text` begin, or 0 when it holds no more than that.
std::size_t startOfLastLines(std::string_view text, std::size_t count) {
    std::size_t end = text.size();
    while (end > 0 && isLineEnd(text[end - 1])) {
        --end;
    }
    std::size_t seen = 0;
    for (std::size_t i = end; i > 0; --i) {
        if (isLineEnd(text[i - 1]) && ++seen == count) {
            return i;
        }
    }
    return 0;
}

}  // namespace

OutputTail::OutputTail(std::size_t maxLines, std::size_t maxBytes)
    : maxLines_(maxLines == 0 ? 1 : maxLines), maxBytes_(maxBytes == 0 ? 1 : maxBytes) {}

void OutputTail::append(std::string_view bytes) {
    // Only the end of a huge chunk can survive; copying the rest would be wasted.
    if (bytes.size() > maxBytes_) {
        dropFront(text_.size());
        dropped_ += bytes.size() - maxBytes_;
        bytes.remove_prefix(bytes.size() - maxBytes_);
    }
    text_.append(bytes);
    if (text_.size() > maxBytes_) {
        dropFront(text_.size() - maxBytes_);
    }
    dropFront(startOfLastLines(text_, maxLines_));
}

void OutputTail::dropFront(std::size_t count) {
    if (count == 0) {
        return;
    }
    text_.erase(0, count);
    dropped_ += count;
}

std::string lastLines(std::string_view text, std::size_t count) {
    if (count == 0) {
        return {};
    }
    return std::string(text.substr(startOfLastLines(text, count)));
}

}  // namespace exporting
