#include "platform/ImageScaling.h"

#include <QPainter>

#include "platform/qt/QtDrawing.h"

namespace platform {

Image drawnOnBlack(const Image& source, int width, int height, const RectF& target,
                   SizeF nominalSize) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const int stride = width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * height);
    {
        QImage canvas(pixels.data(), width, height, stride, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        if (!source.isEmpty() && target.width > 0 && target.height > 0) {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(target.x, target.y, target.width, target.height),
                              wrapImage(source));
        }
    }
    return Image::fromBgra(width, height, stride, std::move(pixels), nominalSize);
}

}  // namespace platform
