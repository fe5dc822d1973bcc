#include "export/SaveTabEstimates.h"

#include "export/ExportSettings.h"
#include "export/Log.h"
#include "export/SizeEstimateEncoders.h"
#include "export/SizeEstimateInputs.h"
#include "export/SizeEstimator.h"
#include "export/VideoFormat.h"
#include "export/ui/SizeEstimateLabel.h"

namespace exporting {

namespace {

const char* videoName(VideoContainer container) {
    switch (container) {
        case VideoContainer::Mp4:
            return "MP4";
        case VideoContainer::WebM:
            return "WebM";
        case VideoContainer::Apng:
            return "APNG";
    }
    return "";
}

}  // namespace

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
    video_ = new SizeEstimator(
        [this, scratch]() -> std::optional<EstimateInput> {
            const std::optional<VideoContainer> container = chosenVideo();
            if (!container) {
                return std::nullopt;
            }
            return videoEstimateInput(*container, parts_.currentJob(), parts_.settings, parts_.held,
                                      scratch + "/video");
        },
        this);
    connectLabel(gif_, parts_.gifLabel, [] { return QStringLiteral("GIF"); });
    connectLabel(webp_, parts_.webpLabel, [] { return QStringLiteral("WebP"); });
    connectLabel(video_, nullptr, [this] {
        const std::optional<VideoContainer> container = chosenVideo();
        return QString::fromLatin1(container ? videoName(*container) : "video");
    });
    // Every setting that changes the file changes its size.
    const ExportSettings* settings = &parts_.settings;
    auto all = [this] { settingChanged({gif_, webp_, video_}); };
    auto gif = [this] { settingChanged({gif_}); };
    connect(settings, &ExportSettings::sizeChoiceChanged, this, all);
    connect(settings, &ExportSettings::textGIFWidthChanged, this, all);
    connect(settings, &ExportSettings::textGIFHeigthChanged, this, all);
    connect(settings, &ExportSettings::rateChoiceChanged, this, all);
    connect(settings, &ExportSettings::comboGIFFPSChanged, this, all);
    connect(settings, &ExportSettings::comboGIFEncoderChanged, this, gif);
    connect(settings, &ExportSettings::checkGIFDitherChanged, this, gif);
    connect(settings, &ExportSettings::gifQualityChanged, this, gif);
    connect(settings, &ExportSettings::gifMaxColoursChanged, this, gif);
    auto webp = [this] { settingChanged({webp_}); };
    connect(settings, &ExportSettings::txtWebPLoopsChanged, this, webp);
    connect(settings, &ExportSettings::comboWebPEncoderChanged, this, webp);
    connect(settings, &ExportSettings::checkWebPLosslessChanged, this, webp);
    connect(settings, &ExportSettings::spinWebPQualityChanged, this, webp);
    auto video = [this] { settingChanged({video_}); };
    connect(settings, &ExportSettings::comboVideoQualityChanged, this, video);
    connect(settings, &ExportSettings::comboWebMCodecChanged, this, video);
    connect(settings, &ExportSettings::checkVideoHardwareChanged, this, video);
    // An export takes the cores and runs the same tools: an estimate under way gives way.
    connect(settings, &ExportSettings::b_Export_In_ProgressChanged, this, [this](bool running) {
        if (running) {
            stopRuns();
        }
    });
}

SaveTabEstimates::~SaveTabEstimates() {
    // The window's widgets may be gone already: what the runs say as they stop goes nowhere.
    for (SizeEstimator* estimator : {gif_, webp_, video_}) {
        disconnect(estimator, nullptr, nullptr, nullptr);
    }
    stop();
}

void SaveTabEstimates::connectLabel(SizeEstimator* estimator, SizeEstimateLabel* label,
                                    std::function<QString()> format) {
    connect(estimator, &SizeEstimator::estimated, this,
            [this, estimator, format = std::move(format)](std::uint64_t bytes) {
                qCInfo(lcExport, "size estimate for %s: %llu bytes", qUtf8Printable(format()),
                       static_cast<unsigned long long>(bytes));
                remember(estimator, {Said::What::Estimate, bytes});
            });
    connect(estimator, &SizeEstimator::estimating, this, [this, estimator] {
        remember(estimator, {Said::What::Estimating, 0});
    });
    connect(estimator, &SizeEstimator::unavailable, this, [this, estimator] {
        remember(estimator, {Said::What::Nothing, 0});
    });
    if (!label) {
        return;
    }
    connect(estimator, &SizeEstimator::estimating, label, &SizeEstimateLabel::showEstimating);
    connect(estimator, &SizeEstimator::estimated, label, &SizeEstimateLabel::showEstimate);
    connect(estimator, &SizeEstimator::unavailable, label, &SizeEstimateLabel::showNothing);
}

void SaveTabEstimates::remember(SizeEstimator* estimator, Said said) {
    said_[estimator] = said;
    if (estimator == chosenEstimator()) {
        showChosen();
    }
}

std::optional<VideoContainer> SaveTabEstimates::chosenVideo() const {
    if (!parts_.chosenFormat) {
        return std::nullopt;
    }
    return containerWithExtension(parts_.chosenFormat().toStdString());
}

SizeEstimator* SaveTabEstimates::chosenEstimator() const {
    if (!parts_.chosenFormat || !parts_.chosenLabel) {
        return nullptr;
    }
    const QString chosen = parts_.chosenFormat();
    if (chosen == QLatin1String("gif")) {
        return gif_;
    }
    if (chosen == QLatin1String("webp")) {
        return webp_;
    }
    return chosenVideo() ? video_ : nullptr;
}

void SaveTabEstimates::showChosen() {
    SizeEstimateLabel* label = parts_.chosenLabel;
    SizeEstimator* estimator = chosenEstimator();
    if (!label) {
        return;
    }
    const Said said = estimator ? said_[estimator] : Said{};
    switch (said.what) {
        case Said::What::Estimating:
            label->showEstimating();
            break;
        case Said::What::Estimate:
            label->showEstimate(said.bytes);
            break;
        case Said::What::Nothing:
            label->showNothing();
            break;
    }
}

void SaveTabEstimates::formatChanged() {
    // MP4, WebM and APNG share the estimator: what it said was for the format before.
    video_->stop();
    said_[video_] = {};
    settingChanged({video_});
    showChosen();
}

void SaveTabEstimates::settingChanged(std::initializer_list<SizeEstimator*> estimators) {
    if (!shown_) {
        return;  // the frames may be changing; the tab estimates when it is shown
    }
    for (SizeEstimator* estimator : estimators) {
        // Only the chosen video format is estimated.
        if (estimator != video_ || chosenVideo()) {
            estimator->request();
        }
    }
}

void SaveTabEstimates::refresh() {
    shown_ = true;
    settingChanged({gif_, webp_, video_});
}

void SaveTabEstimates::stop() {
    shown_ = false;
    stopRuns();
}

void SaveTabEstimates::stopRuns() {
    gif_->stop();
    webp_->stop();
    video_->stop();
}

void SaveTabEstimates::clear() {
    stop();
    for (SizeEstimateLabel* label : {parts_.gifLabel, parts_.webpLabel, parts_.chosenLabel}) {
        if (label) {
            label->showNothing();
        }
    }
}

}  // namespace exporting
