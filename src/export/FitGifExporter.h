#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

#include "export/Exporter.h"
#include "export/FitUnder.h"
#include "export/GifExportPlan.h"
#include "export/WorkerRun.h"
#include "gifencoder/GifEncoder.h"

namespace exporting {

// A GIF no larger than a size the user names: the built-in encoder (whose quality can be
// lowered) at the settings Fit Under finds, the search and the encodes on a worker thread under
// the progress sheet, which can cancel them. The success alert says what was chosen.
// Main thread only.
class FitGifExporter : public QObject, public Exporter {
    Q_OBJECT

  public:
    explicit FitGifExporter(const ExporterServices& services, QObject* parent = nullptr);
    ~FitGifExporter() override;

    // The largest file the next export may make.
    void setTarget(std::uint64_t bytes) { target_ = bytes; }

    QString name() const override;
    FileType fileType() const override;
    std::optional<QString> prepare(const ExportJob& job) override;
    void start(EndHandler onEnd) override;
    bool running() const override { return run_.isRunning(); }
    void abandon() override;

  private:
    struct Outcome {
        FitOutcome fit;
        bool cancelled = false;
    };
    void showProgress(std::size_t done, std::size_t total);
    void runEnded(const Outcome& outcome);
    QString chosenText(const FitOutcome& fit) const;

    const ExporterServices& services_;
    std::uint64_t target_ = 0;
    ExportJob job_;
    GifDimensions size_;
    std::uint64_t rate_ = 0;
    // The options every step shares: the Save tab's dither and colour limit.
    gifencoder::GifEncodeOptions base_;
    QString producedPath_;
    QTemporaryDir scratch_;
    EndHandler onEnd_;
    WorkerRun run_;
};

}  // namespace exporting
