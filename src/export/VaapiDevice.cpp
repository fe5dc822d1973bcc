#include "export/VaapiDevice.h"

#include <cstdlib>
#include <filesystem>

extern "C" {
#include <libavutil/hwcontext.h>
}

namespace exporting {

std::string vaapiDevicePath(const std::string& requested) {
    if (!requested.empty()) {
        return requested;
    }
    if (const char* forced = std::getenv("VANTELO_VAAPI_DEVICE"); forced && *forced) {
        return forced;
    }
    // Render nodes count up from 128; the first one is the usual graphics card.
    for (int node = 128; node < 136; ++node) {
        std::string path = "/dev/dri/renderD" + std::to_string(node);
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return path;
        }
    }
    return {};
}

libav::Buffer openVaapiDevice(const std::string& path, std::string& detail) {
    if (path.empty()) {
        detail = "no render node";
        return nullptr;
    }
    AVBufferRef* device = nullptr;
    const int opened =
        av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, path.c_str(), nullptr, 0);
    if (opened < 0) {
        detail = path + ": " + libav::errorText(opened);
        return nullptr;
    }
    return libav::Buffer(device);
}

}  // namespace exporting
