#include "trim/ui/CropBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

int indexOf(trim::CropField field) {
    return static_cast<int>(field);
}

}  // namespace

CropBar::CropBar(QWidget* parent) : QWidget(parent) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    //: Shown above the crop's fields while a crop is chosen on the Cut preview.
    hint_ = new QLabel(qtTrId("IDD_CROP_HINT"), this);
    hint_->setWordWrap(true);
    rows->addWidget(hint_);
    auto* line = new QHBoxLayout();
    rows->addLayout(line);

    //: The crop's shape: the label before the choice of Free, 16:9, 4:3 and 1:1.
    auto* aspectLabel = new QLabel(qtTrId("IDD_CROP_ASPECT"), this);
    aspect_ = new QComboBox(this);
    //: The crop's shape that the user draws freely.
    aspect_->addItem(qtTrId("IDD_CROP_FREE"), static_cast<int>(trim::CropAspect::Free));
    aspect_->addItem(QStringLiteral("16:9"), static_cast<int>(trim::CropAspect::Wide16x9));
    aspect_->addItem(QStringLiteral("4:3"), static_cast<int>(trim::CropAspect::Standard4x3));
    aspect_->addItem(QStringLiteral("1:1"), static_cast<int>(trim::CropAspect::Square));
    aspectLabel->setBuddy(aspect_);
    line->addWidget(aspectLabel);
    line->addWidget(aspect_);
    connect(aspect_, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT aspectChosen(aspect()); });

    //: The crop's left edge in the recording's pixels.
    line->addWidget(new QLabel(qtTrId("IDD_CROP_X"), this));
    line->addWidget(addField(trim::CropField::X));
    //: The crop's top edge in the recording's pixels.
    line->addWidget(new QLabel(qtTrId("IDD_CROP_Y"), this));
    line->addWidget(addField(trim::CropField::Y));
    line->addWidget(new QLabel(qtTrId("IDD_WIDTH"), this));
    line->addWidget(addField(trim::CropField::Width));
    line->addWidget(new QLabel(qtTrId("IDD_HEIGHT"), this));
    line->addWidget(addField(trim::CropField::Height));
    line->addStretch(1);

    //: Keeps the crop being chosen on the Cut preview.
    apply_ = new QPushButton(qtTrId("IDD_CROP_APPLY"), this);
    cancel_ = new QPushButton(qtTrId("IDD_CANCEL"), this);
    line->addWidget(cancel_);
    line->addWidget(apply_);
    connect(apply_, &QPushButton::clicked, this, &CropBar::applyAsked);
    connect(cancel_, &QPushButton::clicked, this, &CropBar::cancelAsked);
}

QSpinBox* CropBar::addField(trim::CropField field) {
    auto* box = new QSpinBox(this);
    // The number counts once confirmed (Return, or leaving the field), not at every digit.
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    fields_[indexOf(field)] = box;
    connect(box, &QSpinBox::valueChanged, this, [this, field] {
        if (!settingValues_) {
            Q_EMIT typed(shownCrop(), field);
        }
    });
    return box;
}

QSpinBox* CropBar::field(trim::CropField field) const {
    return fields_[indexOf(field)];
}

void CropBar::setFrame(trim::FramePixels frame) {
    settingValues_ = true;
    field(trim::CropField::X)->setRange(0, std::max(frame.width - 1, 0));
    field(trim::CropField::Y)->setRange(0, std::max(frame.height - 1, 0));
    field(trim::CropField::Width)->setRange(1, std::max(frame.width, 1));
    field(trim::CropField::Height)->setRange(1, std::max(frame.height, 1));
    settingValues_ = false;
}

void CropBar::setCrop(const trim::CropRect& crop) {
    settingValues_ = true;
    field(trim::CropField::X)->setValue(crop.x);
    field(trim::CropField::Y)->setValue(crop.y);
    field(trim::CropField::Width)->setValue(crop.width);
    field(trim::CropField::Height)->setValue(crop.height);
    settingValues_ = false;
}

trim::CropAspect CropBar::aspect() const {
    return static_cast<trim::CropAspect>(aspect_->currentData().toInt());
}

void CropBar::takeTyping() {
    for (QSpinBox* box : fields_) {
        box->interpretText();
    }
}

trim::CropRect CropBar::shownCrop() const {
    return {field(trim::CropField::X)->value(), field(trim::CropField::Y)->value(),
            field(trim::CropField::Width)->value(), field(trim::CropField::Height)->value()};
}
