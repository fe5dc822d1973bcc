#pragma once

#include "export/Exporter.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "export/SequenceOnSheet.h"
#include "export/TimelineSampling.h"

namespace exporting {

// The bar over the three runs: the palette runs take small shares, the encode the rest, moved by
// ffmpeg's "time=" against the GIF's expected length.
class GifSequenceBar : public SequenceBar {
  public:
    GifSequenceBar(std::uint64_t frames, std::int64_t gifRate);
    BarState runStarted(ExportPhase phase) const override;
    std::optional<BarState> standardError(ExportPhase phase, std::string_view chunk) override;
    BarState runEnded(ExportPhase phase) const override;

  private:
    std::uint64_t expectedSeconds_;
};

// The GIF through three ffmpeg runs: a palette clip from the first frames, its palette, then
// the GIF of the export frames with that palette.
class FfmpegGifExporter : public Exporter {
  public:
    explicit FfmpegGifExporter(const ExporterServices& services)
        : services_(services), sequence_(services) {}

    QString name() const override;
    FileType fileType() const override;
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override { return sequence_.running(); }
    void abandon() override { sequence_.abandon(); }

  private:
    std::vector<ToolStep> steps() const;

    const ExporterServices& services_;
    SequenceOnSheet sequence_;
    // The plan: what prepare() found and chose.
    ExportJob job_;
    GifDimensions size_;
    // What of the recording's frames the GIF shows; all of them without one.
    std::optional<trim::CropRect> crop_;
    SelectionCheck frames_;
    SampledFrames sampled_;
};

// The GIF file type both GIF exporters make.
FileType gifFileType();

}  // namespace exporting
