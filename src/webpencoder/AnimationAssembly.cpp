#include "webpencoder/AnimationAssembly.h"

#include <webp/mux.h>

#include <memory>

namespace webpencoder {

namespace {

struct MuxDeleter {
    void operator()(WebPMux* mux) const { WebPMuxDelete(mux); }
};

std::string muxError(const char* what, WebPMuxError error) {
    return std::string(what) + " failed (libwebpmux error " + std::to_string(error) + ")";
}

}  // namespace

Assembled assembleAnimation(int width, int height, int loopCount,
                            const std::vector<AnimationFrame>& frames) {
    std::unique_ptr<WebPMux, MuxDeleter> mux(WebPMuxNew());
    if (!mux) {
        return {{}, "out of memory"};
    }
    for (const AnimationFrame& frame : frames) {
        WebPMuxFrameInfo info{};
        info.bitstream.bytes = frame.still->data();
        info.bitstream.size = frame.still->size();
        info.x_offset = frame.area.x;
        info.y_offset = frame.area.y;
        info.duration = frame.durationMs;
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = frame.blend ? WEBP_MUX_BLEND : WEBP_MUX_NO_BLEND;
        // The stills outlive the mux, so it only points at them.
        if (WebPMuxError error = WebPMuxPushFrame(mux.get(), &info, 0); error != WEBP_MUX_OK) {
            return {{}, muxError("adding a frame", error)};
        }
    }
    WebPMuxAnimParams params{};
    params.bgcolor = 0xFFFFFFFF;
    params.loop_count = loopCount;
    if (WebPMuxError error = WebPMuxSetAnimationParams(mux.get(), &params); error != WEBP_MUX_OK) {
        return {{}, muxError("setting the loop count", error)};
    }
    if (WebPMuxError error = WebPMuxSetCanvasSize(mux.get(), width, height); error != WEBP_MUX_OK) {
        return {{}, muxError("setting the canvas size", error)};
    }
    WebPData assembled;
    WebPDataInit(&assembled);
    if (WebPMuxError error = WebPMuxAssemble(mux.get(), &assembled); error != WEBP_MUX_OK) {
        return {{}, muxError("assembling", error)};
    }
    Assembled result;
    result.webp.assign(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    return result;
}

}  // namespace webpencoder
