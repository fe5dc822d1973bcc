#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "export/Exporter.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "export/SequenceOnSheet.h"
#include "export/TimelineSampling.h"
#include "export/WebpExportPlan.h"

namespace exporting {

class ScaledFramesJob;
struct ScaledFramesResult;

// The bar over the img2webp run: indeterminate until it reports a frame, then the share of frames
// added.
class WebpSequenceBar : public SequenceBar {
  public:
    explicit WebpSequenceBar(std::uint64_t frames) : frames_(frames) {}
    BarState runStarted(ExportPhase phase) const override;
    std::optional<BarState> standardError(ExportPhase phase, std::string_view chunk) override;
    BarState runEnded(ExportPhase phase) const override;

  private:
    std::uint64_t frames_;
    std::optional<std::uint64_t> framesAdded_;
};

// The animated WebP through one img2webp run, each frame with its own duration; frames of
// another size than the Save tab's are scaled first, beside the frames.
class WebpExporter : public QObject, public Exporter {
    Q_OBJECT

  public:
    explicit WebpExporter(const ExporterServices& services, QObject* parent = nullptr);
    ~WebpExporter() override;

    QString name() const override;
    FileType fileType() const override;
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override;
    void abandon() override;

  private:
    void startScaling();
    void scalingEnded(const ScaledFramesResult& result);
    void runWebp(const std::vector<WebpFrame>& webpFrames);
    QString scalingPhaseText(std::size_t done, std::size_t total) const;
    // The scaled frames go once the export has ended, however it ended.
    void removeScaledFrames();
    void end(const ExportResult& result);

    const ExporterServices& services_;
    SequenceOnSheet sequence_;
    ScaledFramesJob* scaling_;
    EndHandler onEnd_;
    // The plan: what prepare() found and chose.
    ExportJob job_;
    GifDimensions size_;
    std::string loops_;
    SelectionCheck frames_;
    SampledFrames sampled_;
    std::vector<WebpFrame> scaledFrames_;
    std::vector<std::string> scaledPaths_;
};

}  // namespace exporting
