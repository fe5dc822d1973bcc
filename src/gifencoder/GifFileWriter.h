#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gifencoder/FramePacker.h"

namespace gifencoder {

// Writes an animated GIF that loops forever to an open file descriptor, frame by frame. Every
// frame is drawn over the ones before it ("do not dispose"). A frame that draws nothing adds its
// delay to the frame before instead of being written, so the whole keeps its length in
// hundredths.
// Thread contract: one thread at a time.
class GifFileWriter {
  public:
    // Takes no ownership of `fd`. Check ok() before writing frames.
    GifFileWriter(int fd, int width, int height);

    bool ok() const { return writeErrno_ == 0; }
    bool writeFrame(PackedFrame frame, int delayHundredths);
    // Writes the last frame and the trailer; false when anything failed on the way.
    bool finish();

    // The errno of the first failed write.
    int writeErrno() const { return writeErrno_; }
    std::string error() const { return error_; }

  private:
    bool writePending();
    bool flush(std::vector<std::uint8_t>& bytes);

    int fd_;
    std::optional<PackedFrame> pending_;
    int pendingDelay_ = 0;
    int writeErrno_ = 0;
    std::string error_;
};

}  // namespace gifencoder
