#pragma once

#include <string>

#include "framestore/FolderHandle.h"
#include "framestore/ImageEncoder.h"
#include "platform/Image.h"

namespace framestore {

// Encodes `image` and writes it to `path` atomically, replacing any file there. False when the
// image cannot be encoded or the file cannot be written; then the path is left as it was.
// Thread-safe: touches nothing but its arguments.
bool saveImage(const platform::Image& image, const std::string& path, const ImageEncoder& encoder);

// The same for the file `name` in `folder`, written through the handle and never through the
// folder's path.
bool saveImageIn(const FolderHandle& folder, const std::string& name, const platform::Image& image,
                 const ImageEncoder& encoder);

}  // namespace framestore
