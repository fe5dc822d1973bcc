#pragma once

#include <QImage>
#include <QRectF>
#include <QtGlobal>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace platform {

// A lower-left rectangle of a view of height `viewHeight` in Qt's top-left system.
inline QRectF topLeftRect(const RectF& rect, double viewHeight) {
    return {rect.x, viewHeight - rect.y - rect.height, rect.width, rect.height};
}

// The frame's pixels as a QImage without a copy; valid while `frame` lives. The bytes are
// B, G, R, A premultiplied, which is ARGB32 premultiplied on a little-endian machine.
inline QImage wrapImage(const Image& frame) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "frames are BGRA in memory");
    return QImage(frame.bits(), frame.pixelWidth(), frame.pixelHeight(), frame.stride(),
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace platform
