#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "export/BuiltInGifExport.h"
#include "export/Exporter.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "export/TimelineSampling.h"

namespace exporting {

// The GIF through the built-in encoder, the other choice beside the ffmpeg runs: the same
// checks, size, rate and save, with the encoding on worker threads under a progress window that
// counts frames and can be cancelled. Main thread only.
class BuiltInGifFlow : public QObject, public Exporter {
    Q_OBJECT

  public:
    explicit BuiltInGifFlow(const ExporterServices& services, QObject* parent = nullptr);

    QString name() const override;
    FileType fileType() const override;
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override { return exporter_->isRunning(); }
    void abandon() override;

  private:
    SelectionCheck selectedFrames(const ExportJob& job, trim::TimelineFrames& usable) const;
    void showProgress(std::size_t done, std::size_t total);
    void encodingFinished(const gifencoder::GifEncodeResult& result);
    QString failureText(const gifencoder::GifEncodeResult& result) const;

    const ExporterServices& services_;
    BuiltInGifExport* exporter_;
    EndHandler onEnd_;
    // The plan: what prepare() found and chose.
    ExportJob job_;
    GifDimensions size_;
    SampledFrames sampled_;
    QString producedPath_;
    // The frames of the selection left out of the export, for the success alert.
    SelectionCheck leftOut_;
};

}  // namespace exporting
