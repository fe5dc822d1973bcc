#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "recording/RateMeasurement.h"
#include "recording/RecordStateMachine.h"

class QLabel;
class QWidget;

namespace recording {

class RegionOutline;

// What the feedback line says, as plain values.
struct FeedbackFigures {
    RecordStatus status = RecordStatus::Stopped;
    bool region = false;
    // The region in Qt screen coordinates (top-left origin).
    int regionX = 0;
    int regionY = 0;
    int regionWidth = 0;
    int regionHeight = 0;
    std::uint64_t fps = 0;
    std::uint64_t frames = 0;
    std::uint64_t elapsedSeconds = 0;
    // Seconds until a delayed recording starts; 0 when none waits.
    int countdownSeconds = 0;
};

// Under the preview: the capture mode and rate when idle, the time and frames while recording.
QString feedbackLine(const FeedbackFigures& figures);
// "Vantelo — 00:12 · 120 frames" while recording or paused, the plain name otherwise.
QString feedbackWindowTitle(const QString& appName, const FeedbackFigures& figures);

// Shows that a recording runs and for how long (pauses left out), where the eye is: a line under
// the preview and the window title. Main thread only.
class RecordingFeedback : public QObject {
    Q_OBJECT

  public:
    using Clock = RecordedTime::Clock;

    struct Context {
        QLabel* label = nullptr;
        QWidget* window = nullptr;
        QString appName;
        // The figures of the moment, apart from the elapsed time this keeps itself.
        std::function<FeedbackFigures()> figures;
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
    };

    explicit RecordingFeedback(Context context, QObject* parent = nullptr);
    ~RecordingFeedback() override;

    // Record, Pause or Stop took effect (or nothing changed): the clock follows the status.
    void recordStatusShown(RecordStatus status);
    // Shows the figures of the moment; cheap when nothing changed.
    void refresh();
    std::uint64_t elapsedSeconds() const;
    // The ring around the region while a region recording runs or is paused; none otherwise.
    const RegionOutline* outline() const;

  private:
    void showOutline(const FeedbackFigures& figures);

    Context context_;
    RecordStatus shownStatus_ = RecordStatus::Stopped;
    RecordedTime recorded_;
    std::unique_ptr<RegionOutline> outline_;
};

}  // namespace recording
