#pragma once

#include <QWidget>

#include "trim/CropGeometry.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The bar shown under the Cut preview while a crop is chosen: the shape it keeps to, its place
// and size typed in the recorded frame's pixels, Apply and Cancel. Main thread only.
class CropBar : public QWidget {
    Q_OBJECT

  public:
    explicit CropBar(QWidget* parent = nullptr);

    // The numbers a frame of `frame`'s size allows, and the crop shown; no signal follows.
    void setFrame(trim::FramePixels frame);
    void setCrop(const trim::CropRect& crop);
    trim::CropAspect aspect() const;
    // Takes what is typed but not yet confirmed, as leaving the field would.
    void takeTyping();

    QSpinBox* field(trim::CropField field) const;
    QComboBox* aspectChoice() const { return aspect_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelButton() const { return cancel_; }

  Q_SIGNALS:
    void typed(const trim::CropRect& crop, trim::CropField changed);
    void aspectChosen(trim::CropAspect aspect);
    void applyAsked();
    void cancelAsked();

  private:
    QSpinBox* addField(trim::CropField field);
    trim::CropRect shownCrop() const;

    QLabel* hint_ = nullptr;
    QComboBox* aspect_ = nullptr;
    QSpinBox* fields_[4] = {};
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool settingValues_ = false;
};
