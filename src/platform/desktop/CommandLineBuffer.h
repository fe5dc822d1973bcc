#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits the bytes a peer sends into lines. A line longer than the limit is dropped whole, up
// to its line end, so no tail of it is ever taken for a command of its own.
class CommandLineBuffer {
  public:
    struct Line {
        std::string text;      // without the line end; empty for a line too long
        bool tooLong = false;  // dropped: it had more than the limit's bytes before its end
    };

    // `maxLineBytes` counts the line end: a line of maxLineBytes - 1 bytes is the longest taken.
    explicit CommandLineBuffer(std::size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

    // The lines these bytes complete, in order; what follows the last line end waits for more.
    std::vector<Line> take(std::string_view bytes);
    // Bytes held of a line not yet ended (never more than the limit).
    std::size_t pendingBytes() const { return pending_.size(); }

  private:
    std::size_t maxLineBytes_;
    std::string pending_;
    bool discarding_ = false;
};

}  // namespace platform
