#include "recording/RecordingFeedback.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "platform/qt/DurationText.h"
#include "platform/qt/LocalNumbers.h"
#include "recording/ui/RegionOutline.h"

namespace recording {

namespace {

QString timeAndFrames(const FeedbackFigures& figures) {
    return qtTrId("IDD_FEEDBACK_TIME_FRAMES")
        .arg(platform::durationText(figures.elapsedSeconds), platform::localNumber(figures.frames));
}

}  // namespace

QString feedbackLine(const FeedbackFigures& figures) {
    switch (figures.status) {
        case RecordStatus::Recording:
            return qtTrId("IDD_FEEDBACK_RECORDING").arg(timeAndFrames(figures));
        case RecordStatus::Paused:
            return qtTrId("IDD_FEEDBACK_PAUSED").arg(timeAndFrames(figures));
        case RecordStatus::Stopped:
            break;
    }
    if (figures.countdownSeconds > 0) {
        return qtTrId("IDD_FEEDBACK_COUNTDOWN").arg(figures.countdownSeconds);
    }
    const QString mode = figures.region ? qtTrId("IDD_FEEDBACK_REGION")
                                              .arg(platform::localNumber(figures.regionWidth),
                                                   platform::localNumber(figures.regionHeight))
                                        : qtTrId("IDD_FEEDBACK_FULL_SCREEN");
    return qtTrId("IDD_FEEDBACK_IDLE").arg(mode, platform::localNumber(figures.fps));
}

QString feedbackWindowTitle(const QString& appName, const FeedbackFigures& figures) {
    if (figures.status == RecordStatus::Stopped) {
        return figures.countdownSeconds > 0
                   ? appName + QStringLiteral(" — ") +
                         qtTrId("IDD_FEEDBACK_COUNTDOWN").arg(figures.countdownSeconds)
                   : appName;
    }
    return appName + QStringLiteral(" — ") + timeAndFrames(figures);
}

RecordingFeedback::RecordingFeedback(Context context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {}

RecordingFeedback::~RecordingFeedback() = default;

const RegionOutline* RecordingFeedback::outline() const {
    return outline_ && outline_->isVisible() ? outline_.get() : nullptr;
}

void RecordingFeedback::showOutline(const FeedbackFigures& figures) {
    const QRect region(figures.regionX, figures.regionY, figures.regionWidth, figures.regionHeight);
    if (figures.status == RecordStatus::Stopped || !figures.region || region.isEmpty()) {
        if (outline_) {
            outline_->hide();
        }
        return;
    }
    if (!outline_) {
        outline_ = std::make_unique<RegionOutline>();
    }
    outline_->showAround(region);
}

void RecordingFeedback::recordStatusShown(RecordStatus status) {
    const Clock::time_point now = context_.now();
    if (status != shownStatus_) {
        if (status == RecordStatus::Recording) {
            if (shownStatus_ == RecordStatus::Stopped) {
                recorded_.start(now);
            } else {
                recorded_.resume(now);
            }
        } else if (recorded_.counting()) {
            recorded_.pause(now);
        }
        shownStatus_ = status;
    }
    refresh();
}

std::uint64_t RecordingFeedback::elapsedSeconds() const {
    return static_cast<std::uint64_t>(recorded_.seconds(context_.now()));
}

void RecordingFeedback::refresh() {
    FeedbackFigures figures = context_.figures();
    figures.status = shownStatus_;
    figures.elapsedSeconds = elapsedSeconds();
    showOutline(figures);
    if (context_.label) {
        const QString line = feedbackLine(figures);
        if (context_.label->text() != line) {
            context_.label->setText(line);
        }
    }
    if (context_.window) {
        const QString title = feedbackWindowTitle(context_.appName, figures);
        if (context_.window->windowTitle() != title) {
            context_.window->setWindowTitle(title);
        }
    }
}

}  // namespace recording
