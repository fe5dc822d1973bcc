#include "export/SaveTabBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "export/ExportSettings.h"

namespace exporting {

namespace {

GifEncoderKind encoderAt(int index) {
    return index == static_cast<int>(GifEncoderKind::BuiltIn) ? GifEncoderKind::BuiltIn
                                                              : GifEncoderKind::Ffmpeg;
}

void showText(QLineEdit* field, const QString& text) {
    if (field && field->text() != text) {
        field->setText(text);
    }
}

void showChecked(QAbstractButton* button, bool on) {
    if (button && button->isChecked() != on) {
        button->setChecked(on);
    }
}

void showIndex(QComboBox* combo, int index) {
    if (combo && combo->currentIndex() != index) {
        combo->setCurrentIndex(index);
    }
}

}  // namespace

SaveTabBinding::SaveTabBinding(const GifControls& controls, ExportSettings& settings,
                               QObject* parent)
    : QObject(parent), controls_(controls), settings_(settings) {
    takeValuesFromControls();
    connectControlsToSettings();
    connectSettingsToControls();
}

void SaveTabBinding::takeValuesFromControls() {
    const GifControls& c = controls_;
    settings_.set_sizeChoice(c.radioGIFCustomDimension->isChecked() ? OutputChoice::Custom
                                                                    : OutputChoice::Original);
    settings_.set_textGIFWidth(c.textGIFWidth->text());
    settings_.set_textGIFHeigth(c.textGIFHeigth->text());
    settings_.set_checkGIFKeepAspectRatio(c.checkGIFKeepAspectRatio->isChecked());
    settings_.set_rateChoice(c.radioGIFCustomFPS->isChecked() ? OutputChoice::Custom
                                                              : OutputChoice::Original);
    settings_.set_comboGIFFPS(c.comboGIFFPS->currentIndex());
    settings_.set_txtWebPLoops(c.txtWebPLoops->text());
    settings_.set_comboGIFEncoder(encoderAt(c.comboGIFEncoder->currentIndex()));
    settings_.set_checkGIFDither(c.checkGIFDither->isChecked());
}

void SaveTabBinding::connectControlsToSettings() {
    const GifControls& c = controls_;
    ExportSettings* s = &settings_;
    auto choiceOf = [this, s](QRadioButton* radio, OutputChoice choice,
                              void (ExportSettings::*set)(OutputChoice)) {
        connect(radio, &QRadioButton::toggled, this, [s, choice, set](bool on) {
            if (on) {
                (s->*set)(choice);
            }
        });
    };
    choiceOf(c.radioGIFOriginalDimension, OutputChoice::Original, &ExportSettings::set_sizeChoice);
    choiceOf(c.radioGIFCustomDimension, OutputChoice::Custom, &ExportSettings::set_sizeChoice);
    choiceOf(c.radioGIFOriginalFPS, OutputChoice::Original, &ExportSettings::set_rateChoice);
    choiceOf(c.radioGIFCustomFPS, OutputChoice::Custom, &ExportSettings::set_rateChoice);
    connect(c.textGIFWidth, &QLineEdit::textChanged, s, &ExportSettings::set_textGIFWidth);
    connect(c.textGIFHeigth, &QLineEdit::textChanged, s, &ExportSettings::set_textGIFHeigth);
    connect(c.checkGIFKeepAspectRatio, &QCheckBox::toggled, s,
            &ExportSettings::set_checkGIFKeepAspectRatio);
    connect(c.comboGIFFPS, &QComboBox::currentIndexChanged, s, &ExportSettings::set_comboGIFFPS);
    connect(c.txtWebPLoops, &QLineEdit::textChanged, s, &ExportSettings::set_txtWebPLoops);
    connect(c.comboGIFEncoder, &QComboBox::currentIndexChanged, this,
            [s](int index) { s->set_comboGIFEncoder(encoderAt(index)); });
    connect(c.checkGIFDither, &QCheckBox::toggled, s, &ExportSettings::set_checkGIFDither);
}

void SaveTabBinding::connectSettingsToControls() {
    const GifControls c = controls_;
    connect(&settings_, &ExportSettings::sizeChoiceChanged, this, [c](OutputChoice choice) {
        showChecked(choice == OutputChoice::Original ? c.radioGIFOriginalDimension
                                                     : c.radioGIFCustomDimension,
                    true);
    });
    connect(&settings_, &ExportSettings::rateChoiceChanged, this, [c](OutputChoice choice) {
        showChecked(choice == OutputChoice::Original ? c.radioGIFOriginalFPS : c.radioGIFCustomFPS,
                    true);
    });
    connect(&settings_, &ExportSettings::textGIFWidthChanged, this,
            [c](const QString& text) { showText(c.textGIFWidth, text); });
    connect(&settings_, &ExportSettings::textGIFHeigthChanged, this,
            [c](const QString& text) { showText(c.textGIFHeigth, text); });
    connect(&settings_, &ExportSettings::checkGIFKeepAspectRatioChanged, this,
            [c](bool on) { showChecked(c.checkGIFKeepAspectRatio, on); });
    connect(&settings_, &ExportSettings::comboGIFFPSChanged, this,
            [c](int index) { showIndex(c.comboGIFFPS, index); });
    connect(&settings_, &ExportSettings::txtWebPLoopsChanged, this,
            [c](const QString& text) { showText(c.txtWebPLoops, text); });
    connect(&settings_, &ExportSettings::comboGIFEncoderChanged, this, [c](GifEncoderKind encoder) {
        showIndex(c.comboGIFEncoder, static_cast<int>(encoder));
    });
    connect(&settings_, &ExportSettings::checkGIFDitherChanged, this,
            [c](bool on) { showChecked(c.checkGIFDither, on); });
}

}  // namespace exporting
