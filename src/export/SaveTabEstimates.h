#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include "export/Exporter.h"
#include "export/VideoFormat.h"

namespace recording {
class CompressedFrameList;
}

namespace exporting {

class ExportSettings;
class SizeEstimateLabel;
class SizeEstimator;

struct SaveTabEstimateParts {
    ExportSettings& settings;
    const recording::CompressedFrameList& held;
    // What an export started now would be made from.
    std::function<ExportJob()> currentJob;
    SizeEstimateLabel* gifLabel = nullptr;
    SizeEstimateLabel* webpLabel = nullptr;
    // The format choice's extension ("gif", "mp4", ..) and the label beside its Export button.
    std::function<QString()> chosenFormat;
    SizeEstimateLabel* chosenLabel = nullptr;
};

// The Save tab's size estimates, one a format, kept up to date with its settings; the samples
// are encoded in a scratch folder of their own. Main thread only.
class SaveTabEstimates : public QObject {
    Q_OBJECT

  public:
    explicit SaveTabEstimates(SaveTabEstimateParts parts, QObject* parent = nullptr);
    // The runs end before the scratch folder goes.
    ~SaveTabEstimates() override;

    // Estimates again: the tab is shown or the recording changed.
    void refresh();
    // The tab is left: the frames may change, so no estimate reads them until the next refresh.
    void stop();
    // No recording: nothing is estimated and nothing shown.
    void clear();
    // The format choice's format changed: its label shows that format's estimate.
    void formatChanged();

  private:
    // What an estimator last said.
    struct Said {
        enum class What { Nothing, Estimating, Estimate };
        What what = What::Nothing;
        std::uint64_t bytes = 0;
    };

    void settingChanged(std::initializer_list<SizeEstimator*> estimators);
    void stopRuns();
    void connectLabel(SizeEstimator* estimator, SizeEstimateLabel* label,
                      std::function<QString()> format);
    void remember(SizeEstimator* estimator, Said said);
    // The estimator of the chosen format: GIF and WebP share the ones of their buttons.
    SizeEstimator* chosenEstimator() const;
    std::optional<VideoContainer> chosenVideo() const;
    void showChosen();

    SaveTabEstimateParts parts_;
    QTemporaryDir scratch_;
    SizeEstimator* gif_ = nullptr;
    SizeEstimator* webp_ = nullptr;
    // The chosen video format's (MP4, WebM or APNG), only while one is chosen.
    SizeEstimator* video_ = nullptr;
    std::map<SizeEstimator*, Said> said_;
    // Between the tab's refresh() and stop(): only then do the frames hold still.
    bool shown_ = false;
};

}  // namespace exporting
