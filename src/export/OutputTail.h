#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The end of a tool's output, held within a fixed size however much the tool prints: the error
// message needs only its last lines. Carriage returns end lines too, so ffmpeg's rewritten
// progress line does not crowd out the lines that say what went wrong.
namespace exporting {

class OutputTail {
  public:
    static constexpr std::size_t kDefaultLines = 40;
    static constexpr std::size_t kDefaultBytes = 16 * 1024;

    explicit OutputTail(std::size_t maxLines = kDefaultLines, std::size_t maxBytes = kDefaultBytes);

    void append(std::string_view bytes);
    const std::string& text() const { return text_; }
    // How many bytes were dropped from the front so far.
    std::size_t dropped() const { return dropped_; }

  private:
    void dropFront(std::size_t count);

    std::size_t maxLines_;
    std::size_t maxBytes_;
    std::string text_;
    std::size_t dropped_ = 0;
};

// The last `count` lines of `text` (a trailing line break does not count as an empty line).
std::string lastLines(std::string_view text, std::size_t count);

}  // namespace exporting
