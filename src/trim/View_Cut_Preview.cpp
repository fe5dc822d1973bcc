#include "trim/View_Cut_Preview.h"

#include <QPainter>

View_Cut_Preview::View_Cut_Preview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Cut_Preview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
