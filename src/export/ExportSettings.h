#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "export/GifEncoderChoice.h"
#include "export/VideoFormat.h"
#include "export/WebpEncoderChoice.h"

namespace exporting {

// Whether the output keeps the recording's own size or rate, or takes the one the user set.
enum class OutputChoice { Original, Custom };

// The Save tab's settings as values, and the export's run state. The controls show them and
// write them back (SaveTabBinding); the exports read them here. Main thread only.
class ExportSettings : public QObject {
    Q_OBJECT

  public:
    explicit ExportSettings(QObject* parent = nullptr) : QObject(parent) {}

    OutputChoice sizeChoice() const { return sizeChoice_; }
    void set_sizeChoice(OutputChoice choice);
    // The output size as typed; the export reads their integer values.
    const QString& textGIFWidth() const { return width_; }
    void set_textGIFWidth(const QString& text);
    const QString& textGIFHeigth() const { return height_; }
    void set_textGIFHeigth(const QString& text);
    bool checkGIFKeepAspectRatio() const { return keepAspectRatio_; }
    void set_checkGIFKeepAspectRatio(bool on);

    OutputChoice rateChoice() const { return rateChoice_; }
    void set_rateChoice(OutputChoice choice);
    // The rate list's entry: index i is i + 1 fps; -1 when none is chosen.
    int comboGIFFPS() const { return rateIndex_; }
    void set_comboGIFFPS(int index);

    // The WebP's loop count as typed; 0 loops forever.
    const QString& txtWebPLoops() const { return loops_; }
    void set_txtWebPLoops(const QString& text);

    GifEncoderKind comboGIFEncoder() const { return encoder_; }
    void set_comboGIFEncoder(GifEncoderKind encoder);
    bool checkGIFDither() const { return dither_; }
    void set_checkGIFDither(bool on);
    // The built-in encoder's quality, 1 to 100 (100: lossless), and colours a frame, 2 to 256.
    int gifQuality() const { return gifQuality_; }
    void set_gifQuality(int quality);
    int gifMaxColours() const { return gifMaxColours_; }
    void set_gifMaxColours(int colours);

    // The MP4's and WebM's quality, the WebM's codec, and whether the graphics card may encode.
    VideoQuality comboVideoQuality() const { return videoQuality_; }
    void set_comboVideoQuality(VideoQuality quality);
    VideoCodec comboWebMCodec() const { return webmCodec_; }
    void set_comboWebMCodec(VideoCodec codec);
    bool checkVideoHardware() const { return videoHardware_; }
    void set_checkVideoHardware(bool on);
    // The WebP's encoder, and the built-in encoder's mode and lossy quality (0 .. 100).
    WebpEncoderKind comboWebPEncoder() const { return webpEncoder_; }
    void set_comboWebPEncoder(WebpEncoderKind encoder);
    bool checkWebPLossless() const { return webpLossless_; }
    void set_checkWebPLossless(bool on);
    int spinWebPQuality() const { return webpQuality_; }
    void set_spinWebPQuality(int quality);

    // True from the first check of an export to its last alert; a second export waits for it.
    bool b_Export_In_Progress() const { return exportInProgress_; }
    void set_b_Export_In_Progress(bool running);
    // The expected length of the ffmpeg encode in whole seconds, the divisor of its progress.
    std::uint64_t i_Orig_Duration_in_Seconds() const { return expectedSeconds_; }
    void set_i_Orig_Duration_in_Seconds(std::uint64_t seconds);

  Q_SIGNALS:
    void sizeChoiceChanged(exporting::OutputChoice choice);
    void textGIFWidthChanged(const QString& text);
    void textGIFHeigthChanged(const QString& text);
    void checkGIFKeepAspectRatioChanged(bool on);
    void rateChoiceChanged(exporting::OutputChoice choice);
    void comboGIFFPSChanged(int index);
    void txtWebPLoopsChanged(const QString& text);
    void comboGIFEncoderChanged(exporting::GifEncoderKind encoder);
    void checkGIFDitherChanged(bool on);
    void comboVideoQualityChanged(exporting::VideoQuality quality);
    void comboWebMCodecChanged(exporting::VideoCodec codec);
    void checkVideoHardwareChanged(bool on);
    void comboWebPEncoderChanged(exporting::WebpEncoderKind encoder);
    void checkWebPLosslessChanged(bool on);
    void spinWebPQualityChanged(int quality);
    void gifQualityChanged(int quality);
    void gifMaxColoursChanged(int colours);
    void b_Export_In_ProgressChanged(bool running);
    void i_Orig_Duration_in_SecondsChanged(std::uint64_t seconds);

  private:
    OutputChoice sizeChoice_ = OutputChoice::Original;
    QString width_;
    QString height_;
    bool keepAspectRatio_ = false;
    OutputChoice rateChoice_ = OutputChoice::Original;
    int rateIndex_ = -1;
    QString loops_;
    GifEncoderKind encoder_ = GifEncoderKind::Ffmpeg;
    bool dither_ = true;
    VideoQuality videoQuality_ = VideoQuality::Medium;
    VideoCodec webmCodec_ = VideoCodec::Vp9;
    bool videoHardware_ = true;
    WebpEncoderKind webpEncoder_ = WebpEncoderKind::Img2webp;
    bool webpLossless_ = true;
    int webpQuality_ = kDefaultWebpQuality;
    int gifQuality_ = 100;
    int gifMaxColours_ = 256;
    bool exportInProgress_ = false;
    std::uint64_t expectedSeconds_ = 0;
};

}  // namespace exporting
