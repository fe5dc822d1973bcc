#include "gifencoder/GifFileWriter.h"

#include <gif_lib.h>

#include <cerrno>
#include <span>

#include "framestore/AtomicFile.h"

namespace gifencoder {

namespace {

int tableSizeFor(std::size_t colours) {
    int size = 2;
    while (static_cast<std::size_t>(size) < colours) {
        size *= 2;
    }
    return size;
}

}  // namespace

GifFileWriter::GifFileWriter(int fd, int width, int height) : fd_(fd) {
    int error = 0;
    gif_ = EGifOpen(this, &GifFileWriter::writeBytes, &error);
    if (!gif_) {
        fail(error);
        return;
    }
    EGifSetGifVersion(gif_, true);
    if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_ERROR) {
        fail(gif_->Error);
        return;
    }
    // NETSCAPE2.0 with a loop count of 0: repeat forever.
    static const unsigned char kApplication[] = "NETSCAPE2.0";
    static const unsigned char kLoopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, kApplication) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 3, kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        fail(gif_->Error);
    }
}

GifFileWriter::~GifFileWriter() {
    if (gif_) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

int GifFileWriter::writeBytes(GifFileType* gif, const unsigned char* bytes, int length) {
    auto* self = static_cast<GifFileWriter*>(gif->UserData);
    if (self->writeErrno_ != 0) {
        return 0;
    }
    if (!framestore::writeAll(self->fd_, std::span(bytes, static_cast<std::size_t>(length)))) {
        self->writeErrno_ = errno != 0 ? errno : EIO;
        return 0;
    }
    return length;
}

bool GifFileWriter::fail(int giflibError) {
    if (error_.empty()) {
        const char* text = GifErrorString(giflibError);
        error_ = text ? text : "GIF write failed";
    }
    return false;
}

bool GifFileWriter::writeFrame(IndexedFrame& frame, int delayHundredths) {
    if (!ok()) {
        return false;
    }
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayHundredths;
    control.TransparentColor =
        frame.transparentIndex < 0 ? NO_TRANSPARENT_COLOR : frame.transparentIndex;
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                         extension) == GIF_ERROR) {
        return fail(gif_->Error);
    }

    std::vector<GifColorType> colours(static_cast<std::size_t>(tableSizeFor(frame.palette.size())));
    for (std::size_t i = 0; i < frame.palette.size(); ++i) {
        colours[i] = {frame.palette[i][0], frame.palette[i][1], frame.palette[i][2]};
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    if (!map) {
        return fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    }
    const bool described = EGifPutImageDesc(gif_, frame.area.x, frame.area.y, frame.area.width,
                                            frame.area.height, false, map) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!described || EGifPutLine(gif_, frame.indices.data(),
                                  static_cast<int>(frame.indices.size())) == GIF_ERROR) {
        return fail(gif_->Error);
    }
    return ok();
}

bool GifFileWriter::finish() {
    if (!gif_) {
        return false;
    }
    int error = 0;
    const bool closed = EGifCloseFile(gif_, &error) != GIF_ERROR;
    gif_ = nullptr;
    if (!closed && writeErrno_ == 0) {
        fail(error);
    }
    return closed && writeErrno_ == 0 && error_.empty();
}

}  // namespace gifencoder
