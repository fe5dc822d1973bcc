#pragma once

#include <string>

#include "export/LibavHandles.h"

namespace exporting {

// The render node to try for VA-API encoding: `requested` when set, else $VANTELO_VAAPI_DEVICE,
// else the first /dev/dri/renderD* there is; empty when there is none.
std::string vaapiDevicePath(const std::string& requested);

// A VA-API device on that node, or null (with why in `detail`) when it cannot be opened: no
// node, no driver, no permission.
libav::Buffer openVaapiDevice(const std::string& path, std::string& detail);

}  // namespace exporting
