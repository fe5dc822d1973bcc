#pragma once

#include <QObject>
#include <QString>

#include "export/Exporter.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "export/TimelineSampling.h"
#include "export/VideoEncoder.h"
#include "export/WorkerRun.h"

namespace exporting {

// The file type of a video container: its extension, the save dialog's filter and title, the
// success alert and the command.
FileType videoFileType(VideoContainer container);

// An MP4, WebM or APNG of the selection, encoded from the frames in memory on a worker thread
// under the progress sheet: the Save tab's size (made even where the codec needs it), rate and
// quality, each frame for its own time. Main thread only.
class VideoExporter : public QObject, public Exporter {
    Q_OBJECT

  public:
    VideoExporter(const ExporterServices& services, VideoContainer container,
                  QObject* parent = nullptr);

    QString name() const override;
    FileType fileType() const override { return videoFileType(container_); }
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override { return run_.isRunning(); }
    void abandon() override;

    // The options an export of the prepared plan encodes with.
    const VideoEncodeOptions& plannedOptions() const { return options_; }

  private:
    void showProgress(std::size_t done, std::size_t total);
    void encodingFinished(const VideoEncodeResult& result);
    QString failureText(const VideoEncodeResult& result) const;

    const ExporterServices& services_;
    VideoContainer container_;
    WorkerRun run_;
    EndHandler onEnd_;
    // The plan: what prepare() found and chose.
    ExportJob job_;
    SampledFrames sampled_;
    SelectionCheck leftOut_;
    VideoEncodeOptions options_;
};

}  // namespace exporting
