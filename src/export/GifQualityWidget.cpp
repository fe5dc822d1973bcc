#include "export/GifQualityWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "export/ExportSettings.h"

namespace exporting {

namespace {

QSpinBox* spinBox(int minimum, int maximum, int value, const QString& tip, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setToolTip(tip);
    box->setAccelerated(true);
    return box;
}

QLabel* labelFor(const QString& text, QSpinBox* box, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    label->setToolTip(box->toolTip());
    return label;
}

void showValue(QSpinBox* box, int value) {
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

}  // namespace

GifQualityWidget::GifQualityWidget(ExportSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    quality_ = spinBox(1, 100, settings.gifQuality(), qtTrId("IDD_GIF_QUALITY_TIP"), this);
    colours_ = spinBox(2, 256, settings.gifMaxColours(), qtTrId("IDD_GIF_COLOURS_TIP"), this);
    quality_->setObjectName(QStringLiteral("spinGIFQuality"));
    colours_->setObjectName(QStringLiteral("spinGIFColours"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelFor(qtTrId("IDD_GIF_QUALITY"), quality_, this));
    layout->addWidget(quality_);
    layout->addWidget(labelFor(qtTrId("IDD_GIF_COLOURS"), colours_, this));
    layout->addWidget(colours_);

    connect(quality_, &QSpinBox::valueChanged, &settings_, &ExportSettings::set_gifQuality);
    connect(colours_, &QSpinBox::valueChanged, &settings_, &ExportSettings::set_gifMaxColours);
    connect(&settings_, &ExportSettings::gifQualityChanged, this,
            [this](int value) { showValue(quality_, value); });
    connect(&settings_, &ExportSettings::gifMaxColoursChanged, this,
            [this](int value) { showValue(colours_, value); });
    connect(&settings_, &ExportSettings::comboGIFEncoderChanged, this, [this] { followEncoder(); });
    followEncoder();
}

void GifQualityWidget::followEncoder() {
    setEnabled(settings_.comboGIFEncoder() == GifEncoderKind::BuiltIn);
}

}  // namespace exporting
