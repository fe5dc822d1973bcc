#pragma once

#include <QWidget>

#include "export/VideoFormat.h"

class QCheckBox;
class QComboBox;

namespace exporting {

class ExportSettings;

// A video format's options on the Save tab, kept alike with the export settings: the quality,
// the codec (WebM, where this system can write AV1 too) and the graphics card's encoding (MP4
// and WebM). Main thread only.
class VideoOptions : public QWidget {
    Q_OBJECT

  public:
    VideoOptions(VideoContainer container, ExportSettings& settings, QWidget* parent = nullptr);

    QComboBox* qualityList() const { return quality_; }
    // Null for a format with one codec.
    QComboBox* codecList() const { return codec_; }
    // Null for a format no graphics card encodes.
    QCheckBox* hardwareCheck() const { return hardware_; }

  private:
    void showSettings();

    ExportSettings& settings_;
    QComboBox* quality_ = nullptr;
    QComboBox* codec_ = nullptr;
    QCheckBox* hardware_ = nullptr;
};

}  // namespace exporting
