#include "export/ExportSettings.h"

#include <algorithm>

namespace exporting {

namespace {

// Stores the value and tells whether it changed.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

void ExportSettings::set_sizeChoice(OutputChoice choice) {
    if (assign(sizeChoice_, choice)) {
        Q_EMIT sizeChoiceChanged(choice);
    }
}

void ExportSettings::set_textGIFWidth(const QString& text) {
    if (assign(width_, text)) {
        Q_EMIT textGIFWidthChanged(text);
    }
}

void ExportSettings::set_textGIFHeigth(const QString& text) {
    if (assign(height_, text)) {
        Q_EMIT textGIFHeigthChanged(text);
    }
}

void ExportSettings::set_checkGIFKeepAspectRatio(bool on) {
    if (assign(keepAspectRatio_, on)) {
        Q_EMIT checkGIFKeepAspectRatioChanged(on);
    }
}

void ExportSettings::set_rateChoice(OutputChoice choice) {
    if (assign(rateChoice_, choice)) {
        Q_EMIT rateChoiceChanged(choice);
    }
}

void ExportSettings::set_comboGIFFPS(int index) {
    if (assign(rateIndex_, index)) {
        Q_EMIT comboGIFFPSChanged(index);
    }
}

void ExportSettings::set_txtWebPLoops(const QString& text) {
    if (assign(loops_, text)) {
        Q_EMIT txtWebPLoopsChanged(text);
    }
}

void ExportSettings::set_comboGIFEncoder(GifEncoderKind encoder) {
    if (assign(encoder_, encoder)) {
        Q_EMIT comboGIFEncoderChanged(encoder);
    }
}

void ExportSettings::set_checkGIFDither(bool on) {
    if (assign(dither_, on)) {
        Q_EMIT checkGIFDitherChanged(on);
    }
}

void ExportSettings::set_comboVideoQuality(VideoQuality quality) {
    if (assign(videoQuality_, quality)) {
        Q_EMIT comboVideoQualityChanged(quality);
    }
}

void ExportSettings::set_comboWebMCodec(VideoCodec codec) {
    if (assign(webmCodec_, codec)) {
        Q_EMIT comboWebMCodecChanged(codec);
    }
}

void ExportSettings::set_checkVideoHardware(bool on) {
    if (assign(videoHardware_, on)) {
        Q_EMIT checkVideoHardwareChanged(on);
    }
}

void ExportSettings::set_comboWebPEncoder(WebpEncoderKind encoder) {
    if (assign(webpEncoder_, encoder)) {
        Q_EMIT comboWebPEncoderChanged(encoder);
    }
}

void ExportSettings::set_checkWebPLossless(bool on) {
    if (assign(webpLossless_, on)) {
        Q_EMIT checkWebPLosslessChanged(on);
    }
}

void ExportSettings::set_spinWebPQuality(int quality) {
    quality = std::clamp(quality, 0, 100);
    if (assign(webpQuality_, quality)) {
        Q_EMIT spinWebPQualityChanged(quality);
    }
}

void ExportSettings::set_gifQuality(int quality) {
    const int kept = std::clamp(quality, 1, 100);
    if (assign(gifQuality_, kept)) {
        Q_EMIT gifQualityChanged(kept);
    }
}

void ExportSettings::set_gifMaxColours(int colours) {
    const int kept = std::clamp(colours, 2, 256);
    if (assign(gifMaxColours_, kept)) {
        Q_EMIT gifMaxColoursChanged(kept);
    }
}

void ExportSettings::set_b_Export_In_Progress(bool running) {
    if (assign(exportInProgress_, running)) {
        Q_EMIT b_Export_In_ProgressChanged(running);
    }
}

void ExportSettings::set_i_Orig_Duration_in_Seconds(std::uint64_t seconds) {
    if (assign(expectedSeconds_, seconds)) {
        Q_EMIT i_Orig_Duration_in_SecondsChanged(seconds);
    }
}

}  // namespace exporting
