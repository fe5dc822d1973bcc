#include "export/ui/WebpOptionsWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "export/ExportSettings.h"

namespace exporting {

WebpOptionsWidget::WebpOptionsWidget(ExportSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      encoder_(new QComboBox(this)),
      mode_(new QComboBox(this)),
      qualityLabel_(new QLabel(this)),
      quality_(new QSpinBox(this)) {
    setObjectName(QStringLiteral("webpOptions"));
    encoder_->setObjectName(QStringLiteral("comboWebPEncoder"));
    mode_->setObjectName(QStringLiteral("comboWebPMode"));
    quality_->setObjectName(QStringLiteral("spinWebPQuality"));
    //: The WebP's encoder list, like the GIF's.
    auto* encoderLabel = new QLabel(qtTrId("IDD_WEBP_ENCODER"), this);
    encoderLabel->setBuddy(encoder_);
    //: The WebP encoder item for the img2webp tool, the default.
    encoder_->addItem(qtTrId("IDD_WEBP_ENCODER_IMG2WEBP"));
    //: The WebP encoder item for the app's own encoder.
    encoder_->addItem(qtTrId("IDD_WEBP_ENCODER_BUILT_IN"));
    //: The tool tip of the built-in WebP encoder item.
    encoder_->setItemData(1, qtTrId("IDD_WEBP_ENCODER_BUILT_IN_TIP"), Qt::ToolTipRole);
    //: The built-in WebP encoder's mode: every pixel kept.
    mode_->addItem(qtTrId("IDD_WEBP_LOSSLESS"));
    //: The built-in WebP encoder's mode: smaller, not every pixel kept.
    mode_->addItem(qtTrId("IDD_WEBP_LOSSY"));
    //: The lossy WebP's quality, 0 to 100.
    qualityLabel_->setText(qtTrId("IDD_WEBP_QUALITY"));
    qualityLabel_->setBuddy(quality_);
    quality_->setRange(0, 100);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(encoderLabel);
    layout->addWidget(encoder_);
    layout->addWidget(mode_);
    layout->addWidget(qualityLabel_);
    layout->addWidget(quality_);
    layout->addStretch();
    showSettings();

    connect(encoder_, &QComboBox::currentIndexChanged, this, [this](int index) {
        settings_.set_comboWebPEncoder(index == 1 ? WebpEncoderKind::BuiltIn
                                                  : WebpEncoderKind::Img2webp);
    });
    connect(mode_, &QComboBox::currentIndexChanged, this,
            [this](int index) { settings_.set_checkWebPLossless(index == 0); });
    connect(quality_, &QSpinBox::valueChanged, this,
            [this](int value) { settings_.set_spinWebPQuality(value); });
    connect(&settings_, &ExportSettings::comboWebPEncoderChanged, this, [this] { showSettings(); });
    connect(&settings_, &ExportSettings::checkWebPLosslessChanged, this,
            [this] { showSettings(); });
    connect(&settings_, &ExportSettings::spinWebPQualityChanged, this, [this] { showSettings(); });
}

void WebpOptionsWidget::placeInTabOrder(QWidget* before) {
    QWidget::setTabOrder(before, encoder_);
    QWidget::setTabOrder(encoder_, mode_);
    QWidget::setTabOrder(mode_, quality_);
}

void WebpOptionsWidget::showSettings() {
    encoder_->setCurrentIndex(static_cast<int>(settings_.comboWebPEncoder()));
    encoder_->setToolTip(encoder_->itemData(encoder_->currentIndex(), Qt::ToolTipRole).toString());
    mode_->setCurrentIndex(settings_.checkWebPLossless() ? 0 : 1);
    quality_->setValue(settings_.spinWebPQuality());
    updateEnabled();
}

void WebpOptionsWidget::updateEnabled() {
    const bool builtIn = settings_.comboWebPEncoder() == WebpEncoderKind::BuiltIn;
    mode_->setEnabled(builtIn);
    const bool lossy = builtIn && !settings_.checkWebPLossless();
    qualityLabel_->setEnabled(lossy);
    quality_->setEnabled(lossy);
}

// Disabled as a whole (no recording), the controls grey out; enabled again, each follows the
// settings.
void WebpOptionsWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled()) {
        updateEnabled();
    }
}

}  // namespace exporting
