#include "platform/x11/X11ImageReader.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QtGlobal>

#include "platform/Log.h"
#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

// dst[i] = src[i] | 0xFF000000 for `count` 32-bit pixels; four at a time where SSE2 is there.
void orOpaque(const std::uint8_t* source, std::uint8_t* out, std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_or_si128(pixels, alpha));
    }
#endif
    for (; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, source + 4 * i, 4);
        pixel |= 0xFF000000u;
        std::memcpy(out + 4 * i, &pixel, 4);
    }
}

}  // namespace

void copyOpaquePixels(const std::uint8_t* source, int sourceStride, std::uint8_t* out,
                      int outStride, int width, int height, bool msbFirst) {
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(row) * sourceStride;
        std::uint8_t* to = out + static_cast<std::ptrdiff_t>(row) * outStride;
        if (msbFirst) {
            for (int x = 0; x < width; ++x) {
                to[4 * x + 0] = from[4 * x + 3];
                to[4 * x + 1] = from[4 * x + 2];
                to[4 * x + 2] = from[4 * x + 1];
                to[4 * x + 3] = 0xFF;
            }
            continue;
        }
        orOpaque(from, to, static_cast<std::size_t>(width));
    }
}

X11ImageReader::X11ImageReader(xcb_connection_t* connection, bool serverIsMsbFirst)
    : connection_(connection), msbFirst_(serverIsMsbFirst) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present) {
        return;
    }
    X11Reply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    shmAvailable_ = version != nullptr;
}

X11ImageReader::~X11ImageReader() {
    releaseSegment();
}

bool X11ImageReader::read(xcb_drawable_t drawable, int x, int y, int width, int height,
                          std::uint8_t* out, int outStride) {
    if (width <= 0 || height <= 0) {
        return true;
    }
    if (shmAvailable_) {
        if (!ensureSegment(static_cast<std::size_t>(width) * height * 4)) {
            shmAvailable_ = false;
        } else {
            return readShared(drawable, x, y, width, height, out, outStride);
        }
    }
    return readPlain(drawable, x, y, width, height, out, outStride);
}

std::unique_ptr<std::uint8_t[]> X11ImageReader::readAll(xcb_drawable_t drawable, int width,
                                                        int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Left uninitialised: every byte is written below.
    std::unique_ptr<std::uint8_t[]> out(
        new std::uint8_t[static_cast<std::size_t>(width) * height * 4]);
    if (!read(drawable, 0, 0, width, height, out.get(), width * 4)) {
        return {};
    }
    return out;
}

bool X11ImageReader::getShared(xcb_drawable_t drawable, int x, int y, int width, int height) {
    xcb_generic_error_t* error = nullptr;
    X11Reply<xcb_shm_get_image_reply_t> reply(
        xcb_shm_get_image_reply(connection_,
                                xcb_shm_get_image(connection_, drawable, x, y, width, height, ~0u,
                                                  XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
                                &error));
    X11Reply<xcb_generic_error_t> errorHolder(error);
    return reply && reply->depth >= 24;
}

bool X11ImageReader::readShared(xcb_drawable_t drawable, int x, int y, int width, int height,
                                std::uint8_t* out, int outStride) {
    if (!getShared(drawable, x, y, width, height)) {
        return false;
    }
    copyOpaquePixels(shmMemory_, width * 4, out, outStride, width, height, msbFirst_);
    return true;
}

bool X11ImageReader::readPlain(xcb_drawable_t drawable, int x, int y, int width, int height,
                               std::uint8_t* out, int outStride) {
    X11Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, x, y, width, height, ~0u),
        nullptr));
    if (!reply || reply->depth < 24 ||
        xcb_get_image_data_length(reply.get()) < width * height * 4) {
        return false;
    }
    copyOpaquePixels(xcb_get_image_data(reply.get()), width * 4, out, outStride, width, height,
                     msbFirst_);
    return true;
}

bool X11ImageReader::ensureSegment(std::size_t bytes) {
    if (shmMemory_ && shmSize_ >= bytes) {
        return true;
    }
    releaseSegment();
    shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId_ < 0) {
        return false;
    }
    void* memory = shmat(shmId_, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(shmId_, IPC_RMID, nullptr);
        shmId_ = -1;
        return false;
    }
    shmMemory_ = static_cast<std::uint8_t*>(memory);
    shmSize_ = bytes;
    segment_ = xcb_generate_id(connection_);
    X11Reply<xcb_generic_error_t> error(xcb_request_check(
        connection_, xcb_shm_attach_checked(connection_, segment_, shmId_, /*read_only=*/0)));
    // Marked for removal now: the segment goes away with the last detach, even after a crash.
    shmctl(shmId_, IPC_RMID, nullptr);
    if (error) {
        qCWarning(lcPlatform,
                  "Screen capture: the X server refused shared memory; reading images through "
                  "the connection instead.");
        shmdt(shmMemory_);
        shmMemory_ = nullptr;
        shmSize_ = 0;
        shmId_ = -1;
        return false;
    }
    return true;
}

void X11ImageReader::releaseSegment() {
    if (!shmMemory_) {
        return;
    }
    xcb_shm_detach(connection_, segment_);
    xcb_flush(connection_);
    shmdt(shmMemory_);
    shmMemory_ = nullptr;
    shmSize_ = 0;
    shmId_ = -1;
}

}  // namespace platform
