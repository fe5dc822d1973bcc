#include "export/ProgressParser.h"

#include "export/Utf8.h"

namespace exporting {
namespace {

constexpr std::u16string_view kTimeKey = u"time=";
// "time=" plus the eight characters of HH:MM:SS.
constexpr std::size_t kUsableSpan = 13;

bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

std::int64_t pieceValue(std::u16string_view text, std::size_t from) {
    std::u16string_view piece = from < text.size() ? text.substr(from, 2) : std::u16string_view{};
    std::size_t i = 0;
    while (i < piece.size() && isSpace(piece[i])) {
        ++i;
    }
    bool negative = false;
    if (i < piece.size() && (piece[i] == u'+' || piece[i] == u'-')) {
        negative = piece[i] == u'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < piece.size() && piece[i] >= u'0' && piece[i] <= u'9'; ++i) {
        value = value * 10 + (piece[i] - u'0');
    }
    return negative ? -value : value;
}

char16_t lowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c;
}

std::size_t findIgnoringCase(std::u16string_view text, std::u16string_view key, std::size_t from) {
    for (std::size_t p = from; p + key.size() <= text.size(); ++p) {
        bool match = true;
        for (std::size_t k = 0; k < key.size() && match; ++k) {
            match = lowerAscii(text[p + k]) == key[k];
        }
        if (match) {
            return p;
        }
    }
    return std::u16string_view::npos;
}

}  // namespace

std::int64_t Return_Seconds_From_VOB_Duration_Str(std::u16string_view text) {
    std::int64_t hours = pieceValue(text, 0);
    std::int64_t minutes = pieceValue(text, 3);
    std::int64_t seconds = pieceValue(text, 6);
    return hours * 3600 + minutes * 60 + seconds;
}

std::optional<std::size_t> lastUsableTimePosition(std::u16string_view text) {
    std::size_t p = text.find(kTimeKey);
    if (p == std::u16string_view::npos || p + kUsableSpan > text.size()) {
        return std::nullopt;
    }
    std::size_t candidate = p;
    while (true) {
        std::size_t next = findIgnoringCase(text, kTimeKey, candidate + kUsableSpan);
        if (next == std::u16string_view::npos || next + kUsableSpan > text.size()) {
            return candidate;
        }
        candidate = next;
    }
}

std::optional<std::int64_t> progressSecondsFromChunk(std::string_view bytes) {
    std::optional<std::u16string> text = decodeUtf8(bytes);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::size_t> position = lastUsableTimePosition(*text);
    if (!position) {
        return std::nullopt;
    }
    std::u16string_view view(*text);
    return Return_Seconds_From_VOB_Duration_Str(view.substr(*position + kTimeKey.size(), 8));
}

float progressPercent(std::int64_t seconds, std::uint64_t durationSeconds) {
    float divisor = durationSeconds == 0 ? 1.0f : static_cast<float>(durationSeconds);
    return static_cast<float>(seconds) * 100.0f / divisor;
}

}  // namespace exporting
