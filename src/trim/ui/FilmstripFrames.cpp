#include "trim/ui/FilmstripFrames.h"

#include <QImage>
#include <QString>
#include <cstring>
#include <vector>

#include "recording/CompressedFrameList.h"

namespace trim {

namespace {

platform::Image readFrameFile(const std::string& path) {
    const QImage file(QString::fromStdString(path));
    if (file.isNull()) {
        return {};
    }
    const QImage image = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y), image.constScanLine(y),
                    rowBytes);
    }
    return platform::Image::fromBgra(image.width(), image.height(), static_cast<int>(rowBytes),
                                     std::move(pixels));
}

}  // namespace

ThumbnailLoader::FrameReader filmstripFrameReader(const recording::CompressedFrameList& list,
                                                  FrameFilePath frameFile) {
    return [&list, frameFile = std::move(frameFile)](std::uint64_t recorded) {
        if (recorded < list.size()) {
            return list.frame(static_cast<std::size_t>(recorded));
        }
        const std::string path = frameFile ? frameFile(recorded) : std::string();
        return path.empty() ? platform::Image{} : readFrameFile(path);
    };
}

}  // namespace trim
