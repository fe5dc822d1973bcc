#pragma once

#include <QWidget>

class QSpinBox;

namespace exporting {

class ExportSettings;

// The built-in GIF encoder's quality (100: lossless, lower: smaller) and colour limit, bound
// both ways to ExportSettings. Usable while the built-in encoder is chosen. Main thread only.
class GifQualityWidget : public QWidget {
    Q_OBJECT

  public:
    explicit GifQualityWidget(ExportSettings& settings, QWidget* parent = nullptr);

    QSpinBox* qualityBox() const { return quality_; }
    QSpinBox* coloursBox() const { return colours_; }

  private:
    void followEncoder();

    ExportSettings& settings_;
    QSpinBox* quality_ = nullptr;
    QSpinBox* colours_ = nullptr;
};

}  // namespace exporting
