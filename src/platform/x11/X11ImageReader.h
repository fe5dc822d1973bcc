#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace platform {

// Reads 32-bit-per-pixel drawables (depth 24 or 32) into BGRA memory with every alpha byte 0xFF.
// Uses one MIT-SHM segment, grown as needed, when the server offers it and accepts it (a remote
// server does not); else plain GetImage. Main thread only.
class X11ImageReader {
  public:
    X11ImageReader(xcb_connection_t* connection, bool serverIsMsbFirst);
    ~X11ImageReader();
    X11ImageReader(const X11ImageReader&) = delete;
    X11ImageReader& operator=(const X11ImageReader&) = delete;

    // Copies the given area of `drawable` to `out` (rows of `outStride` bytes). False when the
    // drawable is gone or the area lies outside it.
    bool read(xcb_drawable_t drawable, int x, int y, int width, int height, std::uint8_t* out,
              int outStride);

    // The whole `width` x `height` area at the origin of `drawable` as tightly packed BGRA, or
    // null when it cannot be read. The pixels are copied once, made opaque on the way.
    std::unique_ptr<std::uint8_t[]> readAll(xcb_drawable_t drawable, int width, int height);

    bool usesSharedMemory() const { return shmAvailable_; }

  private:
    bool getShared(xcb_drawable_t drawable, int x, int y, int width, int height);
    bool readShared(xcb_drawable_t drawable, int x, int y, int width, int height, std::uint8_t* out,
                    int outStride);
    bool readPlain(xcb_drawable_t drawable, int x, int y, int width, int height, std::uint8_t* out,
                   int outStride);
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();

    xcb_connection_t* connection_;
    bool msbFirst_;
    bool shmAvailable_ = false;
    xcb_shm_seg_t segment_ = 0;
    int shmId_ = -1;
    std::uint8_t* shmMemory_ = nullptr;
    std::size_t shmSize_ = 0;
};

// Copies 32-bit pixels to BGRA with alpha 0xFF; `msbFirst` swaps from the server's byte order.
void copyOpaquePixels(const std::uint8_t* source, int sourceStride, std::uint8_t* out,
                      int outStride, int width, int height, bool msbFirst);

}  // namespace platform
