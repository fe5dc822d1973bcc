#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>

namespace platform {

// Draws `image` scaled into `target` as one drawImage would, but only inside `area` and in
// strips short enough that Qt draws each on the calling thread. Qt hands a scaled drawing of
// more than about a hundred rows to its thread pool; at a capture or playback rate, waking
// those threads costs more CPU than they save. A painter on a fractional-density device draws
// in one go, as strip edges there would fall between device pixels.
void drawImageInStrips(QPainter& painter, const QRect& area, const QRectF& target,
                       const QImage& image);

}  // namespace platform
