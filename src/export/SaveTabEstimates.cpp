#include "export/SaveTabEstimates.h"

#include "export/ExportSettings.h"
#include "export/Log.h"
#include "export/SizeEstimateInputs.h"
#include "export/SizeEstimator.h"
#include "export/ui/SizeEstimateLabel.h"

namespace exporting {

SaveTabEstimates::SaveTabEstimates(SaveTabEstimateParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {
    const std::string scratch = scratch_.path().toStdString();
    gif_ = new SizeEstimator(
        [this, scratch] {
            return gifEstimateInput(parts_.currentJob(), parts_.settings, parts_.held,
                                    scratch + "/gif");
        },
        this);
    webp_ = new SizeEstimator(
        [this, scratch] {
            return webpEstimateInput(parts_.currentJob(), parts_.settings, parts_.held,
                                     scratch + "/webp");
        },
        this);
    connectLabel(gif_, parts_.gifLabel, "GIF");
    connectLabel(webp_, parts_.webpLabel, "WebP");
    // Every setting that changes the file changes its size.
    const ExportSettings* settings = &parts_.settings;
    auto both = [this] { settingChanged({gif_, webp_}); };
    auto gif = [this] { settingChanged({gif_}); };
    connect(settings, &ExportSettings::sizeChoiceChanged, this, both);
    connect(settings, &ExportSettings::textGIFWidthChanged, this, both);
    connect(settings, &ExportSettings::textGIFHeigthChanged, this, both);
    connect(settings, &ExportSettings::rateChoiceChanged, this, both);
    connect(settings, &ExportSettings::comboGIFFPSChanged, this, both);
    connect(settings, &ExportSettings::comboGIFEncoderChanged, this, gif);
    connect(settings, &ExportSettings::checkGIFDitherChanged, this, gif);
    connect(settings, &ExportSettings::gifQualityChanged, this, gif);
    connect(settings, &ExportSettings::gifMaxColoursChanged, this, gif);
    auto webp = [this] { settingChanged({webp_}); };
    connect(settings, &ExportSettings::txtWebPLoopsChanged, this, webp);
    connect(settings, &ExportSettings::comboWebPEncoderChanged, this, webp);
    connect(settings, &ExportSettings::checkWebPLosslessChanged, this, webp);
    connect(settings, &ExportSettings::spinWebPQualityChanged, this, webp);
    // An export takes the cores and runs the same tools: an estimate under way gives way.
    connect(settings, &ExportSettings::b_Export_In_ProgressChanged, this, [this](bool running) {
        if (running) {
            stopRuns();
        }
    });
}

SaveTabEstimates::~SaveTabEstimates() {
    stop();
}

void SaveTabEstimates::connectLabel(SizeEstimator* estimator, SizeEstimateLabel* label,
                                    const char* format) {
    connect(estimator, &SizeEstimator::estimated, this, [format](std::uint64_t bytes) {
        qCInfo(lcExport, "size estimate for %s: %llu bytes", format,
               static_cast<unsigned long long>(bytes));
    });
    if (!label) {
        return;
    }
    connect(estimator, &SizeEstimator::estimating, label, &SizeEstimateLabel::showEstimating);
    connect(estimator, &SizeEstimator::estimated, label, &SizeEstimateLabel::showEstimate);
    connect(estimator, &SizeEstimator::unavailable, label, &SizeEstimateLabel::showNothing);
}

void SaveTabEstimates::settingChanged(std::initializer_list<SizeEstimator*> estimators) {
    if (!shown_) {
        return;  // the frames may be changing; the tab estimates when it is shown
    }
    for (SizeEstimator* estimator : estimators) {
        estimator->request();
    }
}

void SaveTabEstimates::refresh() {
    shown_ = true;
    gif_->request();
    webp_->request();
}

void SaveTabEstimates::stop() {
    shown_ = false;
    stopRuns();
}

void SaveTabEstimates::stopRuns() {
    gif_->stop();
    webp_->stop();
}

void SaveTabEstimates::clear() {
    stop();
    for (SizeEstimateLabel* label : {parts_.gifLabel, parts_.webpLabel}) {
        if (label) {
            label->showNothing();
        }
    }
}

}  // namespace exporting
