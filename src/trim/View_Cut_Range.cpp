#include "trim/View_Cut_Range.h"

#include <QPainter>

View_Cut_Range::View_Cut_Range(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Cut_Range::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
