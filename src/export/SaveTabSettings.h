#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "export/FrameProbe.h"
#include "export/GifControls.h"
#include "platform/Geometry.h"
#include "trim/CropRect.h"

class QSettings;

namespace exporting {

class ExportSettings;

// What the recording gives the Save tab's original size when its frames cannot tell it.
struct ReferenceInputs {
    std::int64_t i_Type_Screen_Capture = 0;
    platform::RectF rect_Screen_Region;
    std::optional<platform::SizeF> screenImage;  // imgScreenCapture's size, when there is one
};

// What the Save tab's editing works with.
struct SaveTabParts {
    ExportSettings& settings;
    // The settings file that remembers the encoder and dither choice.
    QSettings& settingsFile;
    GifControls controls;
    // The frame folder, whose first frame tells the recording's own size.
    std::function<QString()> outputFolder;
    // The rate measured for the recording, which the Save tab's original rate shows.
    std::function<std::uint64_t()> recordingRate;
    std::function<ReferenceInputs()> referenceInputs;
    // The crop, which makes the original size its own; none: the whole frame.
    std::function<std::optional<trim::CropRect>()> crop;
};

// The Save tab's size, rate, encoder and dither settings: the controls bound to the settings
// model, the handlers that keep them consistent, and the encoder choice kept in the settings
// file. Main thread only.
class SaveTabSettings : public QObject {
    Q_OBJECT

  public:
    explicit SaveTabSettings(SaveTabParts parts, QObject* parent = nullptr);

    // The tab is shown: its controls follow whether a recording is stored, and start at the
    // recording's own size and rate.
    void setUpForTab(bool recordingExists);
    // An edit typed into a size field but not yet confirmed counts, as leaving the field would.
    void applyPendingEdit();

    void OnGIFOriginalResolution();
    void OnGIFCustomResolution();
    void OnGIFOriginalFPS();
    void OnGIFCustomFPS();
    void OnGIFChangeWidth();
    void OnGIFChangeHeigth();
    void OnGIFChangeKeepAspectRatio();

  private:
    void connectGIFSettings();
    void loadEncoderChoice();
    void rememberEncoderChoice();
    void applyEncoderChoiceToControls();
    void setGIFControlsEnabled(bool enabled);
    // The note beside the rate follows the chosen rate and the recording's.
    void showRateNote();
    void setSizeFieldsEnabled(bool enabled);
    void setGIFTexts(const QString& width, const QString& height);
    std::optional<PixelSize> recordedFrameSize() const;
    std::optional<trim::CropRect> crop() const;
    std::optional<platform::SizeF> referenceSize() const;

    SaveTabParts parts_;
    bool controlsEnabled_ = true;
    bool settingGIFTexts_ = false;
};

}  // namespace exporting
