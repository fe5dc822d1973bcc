#include "gifencoder/GifFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "framestore/AtomicFile.h"
#include "gifencoder/GifDelays.h"

namespace gifencoder {

namespace {

constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kGraphicControl = 0xF9;
constexpr std::uint8_t kApplication = 0xFF;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr int kDoNotDispose = 1;

void putWord(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void putText(std::vector<std::uint8_t>& bytes, const char* text) {
    bytes.insert(bytes.end(), text, text + std::strlen(text));
}

std::vector<std::uint8_t> header(int width, int height) {
    std::vector<std::uint8_t> bytes;
    putText(bytes, "GIF89a");
    putWord(bytes, width);
    putWord(bytes, height);
    bytes.push_back(0x70);  // no global colour table, 8 bits of colour resolution
    bytes.push_back(0);     // background
    bytes.push_back(0);     // square pixels
    // NETSCAPE2.0 with a loop count of 0: repeat forever.
    bytes.insert(bytes.end(), {kExtension, kApplication, 11});
    putText(bytes, "NETSCAPE2.0");
    bytes.insert(bytes.end(), {3, 1, 0, 0, 0});
    return bytes;
}

void putFrame(std::vector<std::uint8_t>& bytes, const PackedFrame& frame, int delay) {
    const bool transparent = frame.transparentIndex >= 0;
    bytes.insert(bytes.end(),
                 {kExtension, kGraphicControl, 4,
                  static_cast<std::uint8_t>(kDoNotDispose << 2 | (transparent ? 1 : 0))});
    putWord(bytes, delay);
    bytes.push_back(static_cast<std::uint8_t>(transparent ? frame.transparentIndex : 0));
    bytes.push_back(0);

    const int bits = tableBitsFor(frame.palette.size());
    bytes.push_back(kImage);
    putWord(bytes, frame.area.x);
    putWord(bytes, frame.area.y);
    putWord(bytes, frame.area.width);
    putWord(bytes, frame.area.height);
    bytes.push_back(static_cast<std::uint8_t>(0x80 | (bits - 1)));  // a local table
    for (int i = 0; i < (1 << bits); ++i) {
        const bool real = static_cast<std::size_t>(i) < frame.palette.size();
        for (int c = 0; c < 3; ++c) {
            bytes.push_back(real ? frame.palette[i][c] : 0);
        }
    }
    bytes.push_back(static_cast<std::uint8_t>(frame.minCodeSize));
    for (std::size_t at = 0; at < frame.codes.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, frame.codes.size() - at);
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), frame.codes.begin() + static_cast<std::ptrdiff_t>(at),
                     frame.codes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    bytes.push_back(0);
}

}  // namespace

GifFileWriter::GifFileWriter(int fd, int width, int height) : fd_(fd) {
    std::vector<std::uint8_t> bytes = header(width, height);
    flush(bytes);
}

bool GifFileWriter::flush(std::vector<std::uint8_t>& bytes) {
    if (!ok()) {
        return false;
    }
    if (!framestore::writeAll(fd_, std::span(bytes.data(), bytes.size()))) {
        writeErrno_ = errno != 0 ? errno : EIO;
        error_ = std::strerror(writeErrno_);
    }
    bytes.clear();
    return ok();
}

bool GifFileWriter::writePending() {
    if (!pending_) {
        return ok();
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pending_->codes.size() + pending_->codes.size() / 255 + 800);
    putFrame(bytes, *pending_, pendingDelay_);
    pending_.reset();
    return flush(bytes);
}

bool GifFileWriter::writeFrame(PackedFrame frame, int delayHundredths) {
    if (!ok()) {
        return false;
    }
    if (frame.drawsNothing && pending_ && pendingDelay_ + delayHundredths <= kLongestGifDelay) {
        pendingDelay_ += delayHundredths;
        return true;
    }
    if (!writePending()) {
        return false;
    }
    pending_ = std::move(frame);
    pendingDelay_ = delayHundredths;
    return true;
}

bool GifFileWriter::finish() {
    if (!writePending()) {
        return false;
    }
    std::vector<std::uint8_t> bytes{kTrailer};
    return flush(bytes);
}

}  // namespace gifencoder
