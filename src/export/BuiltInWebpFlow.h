#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "export/Exporter.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "export/TimelineSampling.h"
#include "export/WorkerRun.h"
#include "webpencoder/WebpEncoder.h"

namespace exporting {

// The built-in encoder's options from the Save tab's settings (size, loop count, mode and
// quality); nothing when the size or the loop count is not one a WebP can have. For the export
// and for anything else that encodes as it would, such as a size estimate.
std::optional<webpencoder::WebpEncodeOptions> builtInWebpOptions(const ExportSettings& settings);

// The animated WebP through the built-in encoder, the other choice beside img2webp: the same
// checks, size, rate, loop count and save, lossless or lossy at the chosen quality, with the
// frames read from memory and encoded on worker threads under a progress window that counts
// frames and can be cancelled. Main thread only.
class BuiltInWebpFlow : public QObject, public Exporter {
    Q_OBJECT

  public:
    explicit BuiltInWebpFlow(const ExporterServices& services, QObject* parent = nullptr);

    QString name() const override;
    FileType fileType() const override;
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override { return run_.isRunning(); }
    void abandon() override;

  private:
    void showProgress(std::size_t done, std::size_t total);
    void encodingFinished(const webpencoder::WebpEncodeResult& result);
    QString failureText(const webpencoder::WebpEncodeResult& result) const;

    const ExporterServices& services_;
    WorkerRun run_;
    EndHandler onEnd_;
    // The plan: what prepare() found and chose.
    ExportJob job_;
    webpencoder::WebpEncodeOptions options_;
    SampledFrames sampled_;
    QString producedPath_;
    // The frames of the selection left out of the export, for the success alert.
    SelectionCheck leftOut_;
};

}  // namespace exporting
