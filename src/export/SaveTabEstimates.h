#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

#include "export/Exporter.h"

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

  private:
    void settingChanged(std::initializer_list<SizeEstimator*> estimators);
    void stopRuns();
    void connectLabel(SizeEstimator* estimator, SizeEstimateLabel* label, const char* format);

    SaveTabEstimateParts parts_;
    QTemporaryDir scratch_;
    SizeEstimator* gif_ = nullptr;
    SizeEstimator* webp_ = nullptr;
    // Between the tab's refresh() and stop(): only then do the frames hold still.
    bool shown_ = false;
};

}  // namespace exporting
