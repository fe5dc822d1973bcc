#include "recording/View_Record_Preview.h"

#include <QPainter>

View_Record_Preview::View_Record_Preview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Record_Preview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
