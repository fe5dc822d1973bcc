#include "framestore/SaveImage.h"

#include "framestore/AtomicFile.h"

namespace framestore {

bool saveImage(const platform::Image& image, const std::string& path, const ImageEncoder& encoder) {
    std::optional<std::vector<std::uint8_t>> bytes = encoder.encode(image);
    return bytes && writeFileAtomically(path, *bytes);
}

bool saveImageIn(const FolderHandle& folder, const std::string& name, const platform::Image& image,
                 const ImageEncoder& encoder) {
    if (!folder.isOpen()) {
        return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = encoder.encode(image);
    return bytes && writeFileAtomicallyIn(folder.fd(), name, *bytes);
}

}  // namespace framestore
