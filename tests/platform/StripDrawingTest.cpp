#include "platform/qt/StripDrawing.h"

#include <QImage>
#include <QPainter>
#include <random>

#include <gtest/gtest.h>

namespace {

QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = 0xff000000u | (random() & 0xffffffu);
        }
    }
    return image;
}

QImage canvas(QSize size, double density) {
    QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::black);
    return image;
}

// In strips or in one go, the same smooth drawing gives the same pixels, and nothing outside
// the area asked for.
TEST(StripDrawing, DrawsWhatOneScaledDrawingDrawsInsideTheArea) {
    const QImage frame = noise(1280, 720);
    const QImage small = noise(90, 40);
    struct Case {
        const char* name;
        double density;
        const QImage* image;
        QRectF target;
        QRect area;
    } cases[] = {
        {"shrunk, fractional place", 1.0, &frame, {10.3, 7.6, 400.5, 225.25}, {0, 0, 420, 260}},
        {"part of the view", 1.0, &frame, {10.3, 7.6, 400.5, 225.25}, {50, 100, 120, 33}},
        {"enlarged", 1.0, &small, {0, 0, 420, 187}, {0, 0, 420, 260}},
        {"double density", 2.0, &frame, {4, 20, 410, 230.5}, {0, 0, 420, 260}},
        {"fractional density, in one go", 1.5, &frame, {4, 20, 410, 230.5}, {3, 70, 400, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected = canvas({420, 260}, c.density);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setClipRect(c.area);
            painter.drawImage(c.target, *c.image);
        }
        QImage strips = canvas({420, 260}, c.density);
        {
            QPainter painter(&strips);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            platform::drawImageInStrips(painter, c.area, c.target, *c.image);
        }
        EXPECT_TRUE(strips == expected);
    }
}

}  // namespace
