#pragma once

#include <string>

#include "gifencoder/ChangeQuantiser.h"

typedef struct GifFileType GifFileType;

namespace gifencoder {

// Writes an animated GIF that loops forever to an open file descriptor, frame by frame. Every
// frame is drawn over the ones before it ("do not dispose").
// Thread contract: one thread at a time.
class GifFileWriter {
  public:
    // Takes no ownership of `fd`. Check ok() before writing frames.
    GifFileWriter(int fd, int width, int height);
    ~GifFileWriter();
    GifFileWriter(const GifFileWriter&) = delete;
    GifFileWriter& operator=(const GifFileWriter&) = delete;

    bool ok() const { return gif_ != nullptr && writeErrno_ == 0 && error_.empty(); }
    // Non-const: giflib masks the indices in place.
    bool writeFrame(IndexedFrame& frame, int delayHundredths);
    // Writes the trailer; false when anything failed on the way.
    bool finish();

    // The errno of the first failed write, 0 when the failure was not the file's.
    int writeErrno() const { return writeErrno_; }
    std::string error() const { return error_; }

  private:
    static int writeBytes(GifFileType* gif, const unsigned char* bytes, int length);
    bool fail(int giflibError);

    int fd_;
    GifFileType* gif_ = nullptr;
    int writeErrno_ = 0;
    std::string error_;
};

}  // namespace gifencoder
