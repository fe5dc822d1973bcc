#include "export/ui/VideoOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "export/ExportSettings.h"
#include "export/VideoEncoder.h"

namespace exporting {

namespace {

// A list and its label, read out with the label's words.
QComboBox* addList(QHBoxLayout* layout, const QString& labelText, QWidget* parent) {
    auto* list = new QComboBox(parent);
    auto* label = new QLabel(labelText, parent);
    label->setBuddy(list);
    QString name = labelText;
    list->setAccessibleName(name.remove(QLatin1Char(':')));
    layout->addWidget(label);
    layout->addWidget(list);
    return list;
}

}  // namespace

VideoOptions::VideoOptions(VideoContainer container, ExportSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    // One row: the Save tab has little height to spare.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (container == VideoContainer::WebM) {
        //: The label of the WebM's codec list (VP9, AV1).
        codec_ = addList(layout, qtTrId("IDD_VIDEO_CODEC"), this);
        codec_->addItem(QStringLiteral("VP9"), static_cast<int>(VideoCodec::Vp9));
        if (canEncode(VideoCodec::Av1)) {
            codec_->addItem(QStringLiteral("AV1"), static_cast<int>(VideoCodec::Av1));
        }
        connect(codec_, &QComboBox::activated, this, [this] {
            settings_.set_comboWebMCodec(static_cast<VideoCodec>(codec_->currentData().toInt()));
        });
    }
    if (container != VideoContainer::Apng) {
        //: The label of the video's quality list.
        quality_ = addList(layout, qtTrId("IDD_VIDEO_QUALITY"), this);
        //: Video quality: the best picture, the largest file.
        quality_->addItem(qtTrId("IDD_VIDEO_QUALITY_HIGH"), static_cast<int>(VideoQuality::High));
        //: Video quality: the usual balance.
        quality_->addItem(qtTrId("IDD_VIDEO_QUALITY_MEDIUM"),
                          static_cast<int>(VideoQuality::Medium));
        //: Video quality: the smallest file, a softer picture.
        quality_->addItem(qtTrId("IDD_VIDEO_QUALITY_SMALL"), static_cast<int>(VideoQuality::Small));
        connect(quality_, &QComboBox::activated, this, [this] {
            settings_.set_comboVideoQuality(
                static_cast<VideoQuality>(quality_->currentData().toInt()));
        });
        //: The check box that lets a VA-API graphics card encode the video; software otherwise.
        hardware_ = new QCheckBox(qtTrId("IDD_VIDEO_HARDWARE"), this);
        layout->addWidget(hardware_);
        connect(hardware_, &QCheckBox::toggled, this,
                [this](bool on) { settings_.set_checkVideoHardware(on); });
    }
    layout->addStretch(1);
    connect(&settings_, &ExportSettings::comboVideoQualityChanged, this,
            &VideoOptions::showSettings);
    connect(&settings_, &ExportSettings::comboWebMCodecChanged, this, &VideoOptions::showSettings);
    connect(&settings_, &ExportSettings::checkVideoHardwareChanged, this,
            &VideoOptions::showSettings);
    showSettings();
}

void VideoOptions::showSettings() {
    if (quality_) {
        quality_->setCurrentIndex(
            quality_->findData(static_cast<int>(settings_.comboVideoQuality())));
    }
    if (codec_) {
        const int shown = codec_->findData(static_cast<int>(settings_.comboWebMCodec()));
        codec_->setCurrentIndex(shown >= 0 ? shown : 0);
    }
    if (hardware_) {
        hardware_->setChecked(settings_.checkVideoHardware());
    }
}

}  // namespace exporting
