#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/AppDelegate.h"
#include "export/GifSettings.h"

namespace {

std::optional<platform::SizeF> referenceSize(const AppDelegate& app) {
    std::optional<platform::SizeF> screenImage;
    if (!app.imgScreenCapture.isEmpty()) {
        screenImage = app.imgScreenCapture.size();
    }
    return exporting::gifReferenceSize(static_cast<int>(app.i_Type_Screen_Capture),
                                       app.rect_Screen_Region, screenImage);
}

void setSizeFieldsEnabled(AppDelegate& app, bool enabled) {
    app.textGIFWidth->setEnabled(enabled);
    app.textGIFHeigth->setEnabled(enabled);
    app.checkGIFKeepAspectRatio->setEnabled(enabled);
}

}  // namespace

void AppDelegate::connectGIFSettings() {
    auto onTurnedOn = [this](QRadioButton* radio, void (AppDelegate::*action)(QObject*)) {
        connect(radio, &QRadioButton::toggled, this, [this, radio, action](bool on) {
            if (on) {
                (this->*action)(radio);
            }
        });
    };
    onTurnedOn(radioGIFOriginalDimension, &AppDelegate::OnGIFOriginalResolution);
    onTurnedOn(radioGIFCustomDimension, &AppDelegate::OnGIFCustomResolution);
    onTurnedOn(radioGIFOriginalFPS, &AppDelegate::OnGIFOriginalFPS);
    onTurnedOn(radioGIFCustomFPS, &AppDelegate::OnGIFCustomFPS);

    // On Return, or on leaving the field after typing; a text we set ourselves is not an edit.
    auto onEdited = [this](QLineEdit* field, void (AppDelegate::*action)(QObject*)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, action] {
            if (settingGIFTexts_ || !field->isModified()) {
                return;
            }
            field->setModified(false);
            (this->*action)(field);
        });
    };
    onEdited(textGIFWidth, &AppDelegate::OnGIFChangeWidth);
    onEdited(textGIFHeigth, &AppDelegate::OnGIFChangeHeigth);

    connect(checkGIFKeepAspectRatio, &QCheckBox::toggled, this,
            [this] { OnGIFChangeKeepAspectRatio(checkGIFKeepAspectRatio); });
}

void AppDelegate::setGIFTexts(const QString& width, const QString& height) {
    settingGIFTexts_ = true;
    textGIFWidth->setText(width);
    textGIFHeigth->setText(height);
    settingGIFTexts_ = false;
}

void AppDelegate::OnGIFOriginalResolution(QObject* /*sender*/) {
    if (!radioGIFOriginalDimension->isChecked()) {
        return;
    }
    radioGIFCustomDimension->setChecked(false);
    setSizeFieldsEnabled(*this, false);
    if (auto texts = exporting::originalDimensionTexts(referenceSize(*this))) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void AppDelegate::OnGIFCustomResolution(QObject* /*sender*/) {
    if (!radioGIFCustomDimension->isChecked()) {
        return;
    }
    radioGIFOriginalDimension->setChecked(false);
    setSizeFieldsEnabled(*this, true);
}

void AppDelegate::OnGIFOriginalFPS(QObject* /*sender*/) {
    if (!radioGIFOriginalFPS->isChecked()) {
        return;
    }
    radioGIFCustomFPS->setChecked(false);
    comboGIFFPS->setEnabled(false);
    comboGIFFPS->setCurrentIndex(exporting::originalRateIndex(u_Record_Current_FPS));
}

void AppDelegate::OnGIFCustomFPS(QObject* /*sender*/) {
    if (!radioGIFCustomFPS->isChecked()) {
        return;
    }
    radioGIFOriginalFPS->setChecked(false);
    comboGIFFPS->setEnabled(true);
}

void AppDelegate::OnGIFChangeWidth(QObject* /*sender*/) {
    if (!checkGIFKeepAspectRatio->isChecked()) {
        return;
    }
    if (auto texts = exporting::dimensionsForTypedWidth(referenceSize(*this),
                                                        textGIFWidth->text().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void AppDelegate::OnGIFChangeHeigth(QObject* /*sender*/) {
    if (!checkGIFKeepAspectRatio->isChecked()) {
        return;
    }
    if (auto texts = exporting::dimensionsForTypedHeight(referenceSize(*this),
                                                         textGIFHeigth->text().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void AppDelegate::OnGIFChangeKeepAspectRatio(QObject* sender) {
    OnGIFChangeWidth(sender);
}
