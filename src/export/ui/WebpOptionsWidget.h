#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

namespace exporting {

class ExportSettings;

// The WebP's encoder choice (img2webp or built-in) and the built-in encoder's mode (lossless or
// lossy) and lossy quality, kept in step with ExportSettings both ways. The mode only counts for
// the built-in encoder and the quality only when lossy, so each is enabled only then.
class WebpOptionsWidget : public QWidget {
    Q_OBJECT

  public:
    explicit WebpOptionsWidget(ExportSettings& settings, QWidget* parent = nullptr);

    // Keyboard focus goes from `before` through these controls, then on as it went from
    // `before`.
    void placeInTabOrder(QWidget* before);

    QComboBox* encoderBox() const { return encoder_; }
    QComboBox* modeBox() const { return mode_; }
    QSpinBox* qualityBox() const { return quality_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showSettings();
    void updateEnabled();

    ExportSettings& settings_;
    QComboBox* encoder_;
    QComboBox* mode_;
    QLabel* qualityLabel_;
    QSpinBox* quality_;
};

}  // namespace exporting
