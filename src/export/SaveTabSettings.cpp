#include "export/SaveTabSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

#include "export/CroppedFrames.h"
#include "export/ExportSettings.h"
#include "export/GifEncoderChoice.h"
#include "export/GifSettings.h"
#include "export/SaveTabBinding.h"
#include "framestore/FrameFiles.h"
#include "platform/qt/FilledInText.h"
#include "region/CaptureMode.h"

namespace exporting {

namespace {

// "%ld" of a size truncated toward zero.
QString wholeNumberText(double value) {
    return QString::number(truncateToInt64(value));
}

}  // namespace

SaveTabSettings::SaveTabSettings(SaveTabParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {
    new SaveTabBinding(parts_.controls, parts_.settings, this);
    connectGIFSettings();
    loadEncoderChoice();
}

void SaveTabSettings::applyPendingEdit() {
    const GifControls& c = parts_.controls;
    if (settingGIFTexts_) {
        return;
    }
    if (c.textGIFWidth->isModified()) {
        c.textGIFWidth->setModified(false);
        OnGIFChangeWidth();
    }
    if (c.textGIFHeigth->isModified()) {
        c.textGIFHeigth->setModified(false);
        OnGIFChangeHeigth();
    }
}

// The GIF encoder and dither choice, remembered in the settings file.

void SaveTabSettings::loadEncoderChoice() {
    QSettings& file = parts_.settingsFile;
    const QString encoder = file.value(QLatin1String(kGifEncoderKey)).toString();
    const QString dither = file.value(QLatin1String(kGifDitherKey)).toString();
    parts_.settings.set_comboGIFEncoder(gifEncoderFromSetting(encoder.toStdString()));
    parts_.settings.set_checkGIFDither(gifDitherFromSetting(dither.toStdString()));
    // Out-of-range or unreadable values fall back to lossless with every colour.
    parts_.settings.set_gifQuality(file.value(QLatin1String(kGifQualityKey), 100).toInt());
    parts_.settings.set_gifMaxColours(file.value(QLatin1String(kGifColoursKey), 256).toInt());
    applyEncoderChoiceToControls();
    connect(&parts_.settings, &ExportSettings::comboGIFEncoderChanged, this, [this] {
        applyEncoderChoiceToControls();
        rememberEncoderChoice();
    });
    connect(&parts_.settings, &ExportSettings::checkGIFDitherChanged, this,
            [this] { rememberEncoderChoice(); });
    connect(&parts_.settings, &ExportSettings::gifQualityChanged, this,
            [this] { rememberEncoderChoice(); });
    connect(&parts_.settings, &ExportSettings::gifMaxColoursChanged, this,
            [this] { rememberEncoderChoice(); });
}

void SaveTabSettings::rememberEncoderChoice() {
    QSettings& file = parts_.settingsFile;
    file.setValue(QLatin1String(kGifEncoderKey),
                  QString::fromStdString(gifEncoderSetting(parts_.settings.comboGIFEncoder())));
    file.setValue(QLatin1String(kGifDitherKey), parts_.settings.checkGIFDither());
    file.setValue(QLatin1String(kGifQualityKey), parts_.settings.gifQuality());
    file.setValue(QLatin1String(kGifColoursKey), parts_.settings.gifMaxColours());
}

void SaveTabSettings::applyEncoderChoiceToControls() {
    QComboBox* encoder = parts_.controls.comboGIFEncoder;
    encoder->setEnabled(controlsEnabled_);
    parts_.controls.checkGIFDither->setEnabled(
        controlsEnabled_ && parts_.settings.comboGIFEncoder() == GifEncoderKind::BuiltIn);
    encoder->setToolTip(encoder->itemData(encoder->currentIndex(), Qt::ToolTipRole).toString());
}

// The GIF tab's size and rate settings.

void SaveTabSettings::connectGIFSettings() {
    const GifControls& c = parts_.controls;
    auto onTurnedOn = [this](QRadioButton* radio, void (SaveTabSettings::*action)()) {
        connect(radio, &QRadioButton::toggled, this, [this, action](bool on) {
            if (on) {
                (this->*action)();
            }
        });
    };
    onTurnedOn(c.radioGIFOriginalDimension, &SaveTabSettings::OnGIFOriginalResolution);
    onTurnedOn(c.radioGIFCustomDimension, &SaveTabSettings::OnGIFCustomResolution);
    onTurnedOn(c.radioGIFOriginalFPS, &SaveTabSettings::OnGIFOriginalFPS);
    onTurnedOn(c.radioGIFCustomFPS, &SaveTabSettings::OnGIFCustomFPS);

    // On Return, or on leaving the field after typing; a text we set ourselves is not an edit.
    auto onEdited = [this](QLineEdit* field, void (SaveTabSettings::*action)()) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, action] {
            if (settingGIFTexts_ || !field->isModified()) {
                return;
            }
            field->setModified(false);
            (this->*action)();
        });
    };
    onEdited(c.textGIFWidth, &SaveTabSettings::OnGIFChangeWidth);
    onEdited(c.textGIFHeigth, &SaveTabSettings::OnGIFChangeHeigth);

    connect(c.checkGIFKeepAspectRatio, &QCheckBox::toggled, this,
            [this] { OnGIFChangeKeepAspectRatio(); });
    connect(&parts_.settings, &ExportSettings::comboGIFFPSChanged, this,
            [this] { showRateNote(); });
}

void SaveTabSettings::showRateNote() {
    QLabel* note = parts_.controls.labelGIFRateNote;
    if (!note) {
        return;
    }
    const std::uint64_t recordFps = parts_.recordingRate();
    const RateNote rate =
        gifRateNote(recordFps, gifFrameRate(parts_.settings.comboGIFFPS(), recordFps));
    if (rate.reason == RateLowering::None) {
        note->clear();
        note->setVisible(false);
        return;
    }
    const char* key =
        rate.reason == RateLowering::GifFastest ? "IDD_GIF_RATE_CAPPED" : "IDD_RATE_OF_RECORDING";
    note->setText(filledInText(qtTrId(key), {QString::number(rate.rate)}));
    note->setVisible(true);
}

std::optional<PixelSize> SaveTabSettings::recordedFrameSize() const {
    return pngPixelSize(framestore::frameFilePath(parts_.outputFolder().toStdString(), 0));
}

std::optional<trim::CropRect> SaveTabSettings::crop() const {
    return parts_.crop ? parts_.crop() : std::nullopt;
}

std::optional<platform::SizeF> SaveTabSettings::referenceSize() const {
    // The recording's own frames decide, whatever capture mode was chosen since; cropped, what
    // of them the crop keeps.
    if (std::optional<PixelSize> frame = croppedSize(recordedFrameSize(), crop())) {
        return platform::SizeF{static_cast<double>(frame->width),
                               static_cast<double>(frame->height)};
    }
    const ReferenceInputs inputs = parts_.referenceInputs();
    return gifReferenceSize(static_cast<int>(inputs.i_Type_Screen_Capture),
                            inputs.rect_Screen_Region, inputs.screenImage);
}

void SaveTabSettings::setSizeFieldsEnabled(bool enabled) {
    parts_.controls.textGIFWidth->setEnabled(enabled);
    parts_.controls.textGIFHeigth->setEnabled(enabled);
    parts_.controls.checkGIFKeepAspectRatio->setEnabled(enabled);
}

void SaveTabSettings::setGIFTexts(const QString& width, const QString& height) {
    settingGIFTexts_ = true;
    parts_.settings.set_textGIFWidth(width);
    parts_.settings.set_textGIFHeigth(height);
    settingGIFTexts_ = false;
}

void SaveTabSettings::OnGIFOriginalResolution() {
    const GifControls& c = parts_.controls;
    if (!c.radioGIFOriginalDimension->isChecked()) {
        return;
    }
    c.radioGIFCustomDimension->setChecked(false);
    setSizeFieldsEnabled(false);
    if (auto texts = originalDimensionTexts(referenceSize())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void SaveTabSettings::OnGIFCustomResolution() {
    const GifControls& c = parts_.controls;
    if (!c.radioGIFCustomDimension->isChecked()) {
        return;
    }
    c.radioGIFOriginalDimension->setChecked(false);
    setSizeFieldsEnabled(true);
}

void SaveTabSettings::OnGIFOriginalFPS() {
    const GifControls& c = parts_.controls;
    if (!c.radioGIFOriginalFPS->isChecked()) {
        return;
    }
    c.radioGIFCustomFPS->setChecked(false);
    c.comboGIFFPS->setEnabled(false);
    parts_.settings.set_comboGIFFPS(originalRateIndex(parts_.recordingRate()));
}

void SaveTabSettings::OnGIFCustomFPS() {
    const GifControls& c = parts_.controls;
    if (!c.radioGIFCustomFPS->isChecked()) {
        return;
    }
    c.radioGIFOriginalFPS->setChecked(false);
    c.comboGIFFPS->setEnabled(true);
}

void SaveTabSettings::OnGIFChangeWidth() {
    const ExportSettings& s = parts_.settings;
    if (!s.checkGIFKeepAspectRatio()) {
        return;
    }
    if (auto texts = dimensionsForTypedWidth(referenceSize(), s.textGIFWidth().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void SaveTabSettings::OnGIFChangeHeigth() {
    const ExportSettings& s = parts_.settings;
    if (!s.checkGIFKeepAspectRatio()) {
        return;
    }
    if (auto texts = dimensionsForTypedHeight(referenceSize(), s.textGIFHeigth().toStdString())) {
        setGIFTexts(QString::fromStdString(texts->width), QString::fromStdString(texts->height));
    }
}

void SaveTabSettings::OnGIFChangeKeepAspectRatio() {
    OnGIFChangeWidth();
}

void SaveTabSettings::setGIFControlsEnabled(bool enabled) {
    const GifControls& c = parts_.controls;
    QWidget* const widgets[] = {c.radioGIFOriginalDimension, c.radioGIFCustomDimension,
                                c.textGIFWidth, c.textGIFHeigth, c.checkGIFKeepAspectRatio,
                                c.radioGIFOriginalFPS, c.radioGIFCustomFPS, c.comboGIFFPS,
                                // The WebP export shares the GIF tab's frames and checks.
                                c.txtWebPLoops, c.webpOptions};
    for (QWidget* widget : widgets) {
        if (widget) {
            widget->setEnabled(enabled);
        }
    }
    controlsEnabled_ = enabled;
    applyEncoderChoiceToControls();
}

void SaveTabSettings::setUpForTab(bool recordingExists) {
    if (!recordingExists) {
        setGIFControlsEnabled(false);
        if (parts_.controls.labelGIFRateNote) {
            parts_.controls.labelGIFRateNote->setVisible(false);
        }
        return;
    }
    const GifControls& c = parts_.controls;
    ExportSettings& s = parts_.settings;
    setGIFControlsEnabled(true);
    c.radioGIFOriginalDimension->setChecked(true);
    c.radioGIFCustomDimension->setChecked(false);
    const ReferenceInputs inputs = parts_.referenceInputs();
    if (std::optional<PixelSize> frame = croppedSize(recordedFrameSize(), crop())) {
        s.set_textGIFWidth(QString::number(frame->width));
        s.set_textGIFHeigth(QString::number(frame->height));
    } else if (region::isCaptureMode(inputs.i_Type_Screen_Capture, region::CaptureMode::Region)) {
        s.set_textGIFWidth(wholeNumberText(inputs.rect_Screen_Region.width));
        s.set_textGIFHeigth(wholeNumberText(inputs.rect_Screen_Region.height));
    } else if (region::isCaptureMode(inputs.i_Type_Screen_Capture,
                                     region::CaptureMode::FullScreen)) {
        const platform::SizeF screen = inputs.screenImage.value_or(platform::SizeF{});
        s.set_textGIFWidth(wholeNumberText(screen.width));
        s.set_textGIFHeigth(wholeNumberText(screen.height));
    }
    c.textGIFWidth->setEnabled(false);
    c.textGIFHeigth->setEnabled(false);
    c.checkGIFKeepAspectRatio->setEnabled(false);
    c.radioGIFOriginalFPS->setChecked(true);
    c.radioGIFCustomFPS->setChecked(false);
    // A measured rate outside the list shows its nearest entry.
    s.set_comboGIFFPS(originalRateIndex(parts_.recordingRate()));
    c.comboGIFFPS->setEnabled(false);
    showRateNote();
}

}  // namespace exporting
