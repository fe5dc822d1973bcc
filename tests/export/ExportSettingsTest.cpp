// The Save tab's values as a model: each setter tells its change once, and the controls and the
// model show the same values whichever side sets them.
#include "export/ExportSettings.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

#include "app/AppHarness.h"
#include "app/ui/MainWindow.h"
#include "export/GifEncoderChoice.h"
#include "support/TempDir.h"

namespace {

using exporting::ExportSettings;
using exporting::GifEncoderKind;
using exporting::OutputChoice;

TEST(ExportSettings, ASetterSignalsOnlyAChange) {
    ExportSettings settings;
    QSignalSpy width(&settings, &ExportSettings::textGIFWidthChanged);
    QSignalSpy running(&settings, &ExportSettings::b_Export_In_ProgressChanged);
    QSignalSpy rate(&settings, &ExportSettings::comboGIFFPSChanged);
    settings.set_textGIFWidth("320");
    settings.set_textGIFWidth("320");
    settings.set_b_Export_In_Progress(true);
    settings.set_b_Export_In_Progress(true);
    settings.set_b_Export_In_Progress(false);
    settings.set_comboGIFFPS(-1);  // as it starts
    EXPECT_EQ(width.count(), 1);
    EXPECT_EQ(width.at(0).at(0).toString(), "320");
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(rate.count(), 0);
    EXPECT_EQ(settings.textGIFWidth(), "320");
    EXPECT_FALSE(settings.b_Export_In_Progress());
}

TEST(ExportSettings, TheControlsAndTheModelShowTheSameValues) {
    testsupport::AppHarness harness;
    AppDelegate& app = harness.app();
    ExportSettings& settings = app.exportSettings();

    // What the user sets goes into the model.
    app.textGIFWidth->setText("640");
    app.textGIFHeigth->setText("480");
    app.radioGIFCustomDimension->setChecked(true);
    app.radioGIFCustomFPS->setChecked(true);
    app.comboGIFFPS->setCurrentIndex(9);
    app.txtWebPLoops->setText("3");
    app.checkGIFKeepAspectRatio->setChecked(!app.checkGIFKeepAspectRatio->isChecked());
    EXPECT_EQ(settings.textGIFWidth(), "640");
    EXPECT_EQ(settings.textGIFHeigth(), "480");
    EXPECT_EQ(settings.sizeChoice(), OutputChoice::Custom);
    EXPECT_EQ(settings.rateChoice(), OutputChoice::Custom);
    EXPECT_EQ(settings.comboGIFFPS(), 9);
    EXPECT_EQ(settings.txtWebPLoops(), "3");
    EXPECT_EQ(settings.checkGIFKeepAspectRatio(), app.checkGIFKeepAspectRatio->isChecked());

    // What the model is given shows in the controls.
    settings.set_textGIFWidth("100");
    settings.set_sizeChoice(OutputChoice::Original);
    settings.set_comboGIFFPS(4);
    settings.set_txtWebPLoops("0");
    settings.set_checkGIFDither(false);
    EXPECT_EQ(app.textGIFWidth->text(), "100");
    EXPECT_TRUE(app.radioGIFOriginalDimension->isChecked());
    EXPECT_EQ(app.comboGIFFPS->currentIndex(), 4);
    EXPECT_EQ(app.txtWebPLoops->text(), "0");
    EXPECT_FALSE(app.checkGIFDither->isChecked());

    // The encoder choice is remembered whichever side set it.
    settings.set_comboGIFEncoder(GifEncoderKind::BuiltIn);
    EXPECT_EQ(app.comboGIFEncoder->currentIndex(), static_cast<int>(GifEncoderKind::BuiltIn));
    EXPECT_EQ(app.settings().value(exporting::kGifEncoderKey).toString(), "built-in");
    app.comboGIFEncoder->setCurrentIndex(static_cast<int>(GifEncoderKind::Ffmpeg));
    EXPECT_EQ(settings.comboGIFEncoder(), GifEncoderKind::Ffmpeg);
    EXPECT_EQ(app.settings().value(exporting::kGifEncoderKey).toString(), "ffmpeg");
}

TEST(ExportSettings, TheGifQualityAndColourLimitStayInRangeFollowTheirBoxesAndAreRemembered) {
    ExportSettings alone;
    QSignalSpy quality(&alone, &ExportSettings::gifQualityChanged);
    QSignalSpy colours(&alone, &ExportSettings::gifMaxColoursChanged);
    alone.set_gifQuality(150);  // kept at 100, as it starts: no change
    alone.set_gifQuality(0);
    alone.set_gifMaxColours(1);
    alone.set_gifMaxColours(2);
    EXPECT_EQ(alone.gifQuality(), 1);
    EXPECT_EQ(alone.gifMaxColours(), 2);
    EXPECT_EQ(quality.count(), 1);
    EXPECT_EQ(colours.count(), 1);

    testsupport::TempDir kept;
    const std::filesystem::path file = kept / "settings.ini";
    {
        testsupport::AppHarness harness(testsupport::AppHarness::Options{.settingsFile = file});
        AppDelegate& app = harness.app();
        auto* qualityBox = app.window->findChild<QSpinBox*>("spinGIFQuality");
        auto* coloursBox = app.window->findChild<QSpinBox*>("spinGIFColours");
        ASSERT_TRUE(qualityBox && coloursBox);
        EXPECT_EQ(qualityBox->value(), 100);
        EXPECT_EQ(coloursBox->value(), 256);
        // Only the built-in encoder has them.
        EXPECT_FALSE(qualityBox->isEnabled());
        app.exportSettings().set_comboGIFEncoder(GifEncoderKind::BuiltIn);
        EXPECT_TRUE(qualityBox->isEnabled());

        qualityBox->setValue(70);
        EXPECT_EQ(app.exportSettings().gifQuality(), 70);
        app.exportSettings().set_gifMaxColours(64);
        EXPECT_EQ(coloursBox->value(), 64);
    }
    testsupport::AppHarness again(testsupport::AppHarness::Options{.settingsFile = file});
    EXPECT_EQ(again.app().exportSettings().gifQuality(), 70);
    EXPECT_EQ(again.app().exportSettings().gifMaxColours(), 64);
}

}  // namespace
