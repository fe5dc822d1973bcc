#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "trim/StillFrames.h"
#include "trim/Timeline.h"

namespace platform {
class ProgressSheet;
}

namespace trim {

// The editor's commands on the Cut tab.
enum class EditCommand {
    Undo,
    Redo,
    DeleteFrames,
    Duplicate,
    Reverse,
    Bounce,
    Speed,
    FrameDuration,
    RemoveDuplicates,
    TrimStillEnds,
};

// What the commands need from the rest of the app.
struct EditServices {
    // The decoded pixels of a recorded frame, from a scanning thread.
    RecordedImage image;
    // True while a recording is stored (its frame files written).
    std::function<bool()> recordingStored;
    // True while an export runs: the timeline it reads must not change.
    std::function<bool()> exportRunning;
    // Ends playback before the frames change under it.
    std::function<void()> stopPlayback;
    // The sheet over the window while frames are compared; Ctrl+Q on it asks to quit.
    platform::ProgressSheet* progress = nullptr;
    std::function<void()> quit;
};

// The editor's commands on the timeline's selection, each one undoable step (see
// Timeline::edit). Remove Duplicates and Trim Still Ends compare the frames' pixels on a
// thread of their own under the progress sheet, with Cancel. Main thread only.
class EditCommands : public QObject {
    Q_OBJECT

  public:
    EditCommands(Timeline& timeline, EditServices services, QObject* parent = nullptr);
    ~EditCommands() override;

    // Whether the command can act now.
    bool enabled(EditCommand command) const;
    // The name a command has in the history (for "Undo %1").
    static QString commandName(EditCommand command);

    void undo();
    void redo();
    void deleteFrames();
    void duplicate();
    void reverse();
    void bounce();
    // `speed` times as fast (kSlowestSpeed .. kFastestSpeed).
    void changeSpeed(double speed);
    void setFrameDuration(std::chrono::milliseconds duration);
    // Frames differing from the last one kept by at most `maxChangedPercent` of their pixels.
    void removeDuplicates(double maxChangedPercent);
    void trimStillEnds();
    // The duration of the selection's first frame, as Frame Duration… offers it.
    std::chrono::microseconds firstSelectedDuration() const;
    // What Undo and Redo would take back or do again; empty when nothing.
    QString undoName() const { return timeline_.undoName(); }
    QString redoName() const { return timeline_.redoName(); }
    // True while frames are being compared.
    bool scanning() const { return scan_ != nullptr; }

  public Q_SLOTS:
    // Something the enabled states depend on changed.
    void refresh();

  Q_SIGNALS:
    void statesChanged();

  private:
    struct Scan;
    using Flags = std::optional<std::vector<bool>>;
    using ScanWork = std::function<Flags(const TimelineFrames&, TimelineRange, const ScanControl&)>;

    TimelineRange selectedRange();
    // The play positions the handles hold now.
    SelectionFrames currentSelection() const;
    bool canEditSelection() const;
    // The edit of `after` as command `command`, the selection then `first` up to `end`.
    void apply(EditCommand command, EditList after, std::optional<TimelineRange> selection);
    void startScan(EditCommand command, ScanWork work, bool keepTime);
    void scanFinished(std::uint64_t generation, Flags flags);
    void endScan();

    Timeline& timeline_;
    EditServices services_;
    std::unique_ptr<Scan> scan_;
    std::uint64_t scanGeneration_ = 0;
};

}  // namespace trim
