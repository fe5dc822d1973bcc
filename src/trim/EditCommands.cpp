#include "trim/EditCommands.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/qt/ProgressSheet.h"
#include "trim/SelectionFrames.h"

namespace trim {

struct EditCommands::Scan {
    EditCommand command = EditCommand::RemoveDuplicates;
    bool keepTime = false;
    TimelineFrames played;
    TimelineRange range;
    std::atomic<bool> cancelled{false};
    std::thread worker;
};

namespace {

// Progress reports from the scanning thread: about one a percent, not one a frame.
bool worthReporting(std::size_t done, std::size_t total) {
    const std::size_t step = std::max<std::size_t>(total / 100, 1);
    return done % step == 0;
}

CutPercents percentsFor(TimelineRange range, std::uint64_t frameCount) {
    return {percentForFrame(range.first, frameCount), percentForFrame(range.end, frameCount)};
}

}  // namespace

EditCommands::EditCommands(Timeline& timeline, EditServices services, QObject* parent)
    : QObject(parent), timeline_(timeline), services_(std::move(services)) {
    connect(&timeline_, &Timeline::historyChanged, this, &EditCommands::refresh);
    connect(&timeline_, &Timeline::editListChanged, this, &EditCommands::refresh);
    connect(&timeline_, &Timeline::selectionChanged, this, &EditCommands::refresh);
}

EditCommands::~EditCommands() {
    if (scan_) {
        scan_->cancelled = true;
        scan_->worker.join();
    }
}

QString EditCommands::commandName(EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            return qtTrId("IDD_EDIT_UNDO");
        case EditCommand::Redo:
            return qtTrId("IDD_EDIT_REDO");
        case EditCommand::DeleteFrames:
            return qtTrId("IDD_EDIT_DELETE_FRAMES");
        case EditCommand::Duplicate:
            return qtTrId("IDD_EDIT_DUPLICATE");
        case EditCommand::Reverse:
            return qtTrId("IDD_EDIT_REVERSE");
        case EditCommand::Bounce:
            return qtTrId("IDD_EDIT_BOUNCE");
        case EditCommand::Speed:
            return qtTrId("IDD_EDIT_SPEED");
        case EditCommand::FrameDuration:
            return qtTrId("IDD_EDIT_FRAME_DURATION");
        case EditCommand::RemoveDuplicates:
            return qtTrId("IDD_EDIT_REMOVE_DUPLICATES");
        case EditCommand::TrimStillEnds:
            return qtTrId("IDD_EDIT_TRIM_STILL_ENDS");
    }
    return {};
}

void EditCommands::refresh() {
    Q_EMIT statesChanged();
}

SelectionFrames EditCommands::currentSelection() const {
    const std::uint64_t count = timeline_.frameCount();
    const CutPercents percents = timeline_.percents();
    return selectedFrames(
        selectionFrames(percents.f_Cut_Percent_Menor, percents.f_Cut_Percent_Maior, count), count);
}

bool EditCommands::canEditSelection() const {
    if (scanning() || !services_.recordingStored() || services_.exportRunning()) {
        return false;
    }
    const SelectionFrames selected = currentSelection();
    return selected.uFirstFrame < selected.uLastFrame;
}

bool EditCommands::enabled(EditCommand command) const {
    const bool idle = !scanning() && services_.recordingStored() && !services_.exportRunning();
    const SelectionFrames selected = currentSelection();
    const std::uint64_t count = selected.uLastFrame - selected.uFirstFrame;
    switch (command) {
        case EditCommand::Undo:
            return idle && timeline_.canUndo();
        case EditCommand::Redo:
            return idle && timeline_.canRedo();
        case EditCommand::DeleteFrames:
            // A recording keeps one frame.
            return canEditSelection() && count < timeline_.frameCount();
        case EditCommand::Reverse:
        case EditCommand::RemoveDuplicates:
        case EditCommand::TrimStillEnds:
            return canEditSelection() && count > 1;
        case EditCommand::Duplicate:
        case EditCommand::Bounce:
        case EditCommand::Speed:
        case EditCommand::FrameDuration:
            return canEditSelection();
    }
    return false;
}

TimelineRange EditCommands::selectedRange() {
    const SelectionFrames selected =
        selectedFrames(timeline_.updateSelectionFrames(), timeline_.frameCount());
    return {selected.uFirstFrame, selected.uLastFrame};
}

std::chrono::microseconds EditCommands::firstSelectedDuration() const {
    const SelectionFrames selected = currentSelection();
    const std::optional<TimelineFrame> frame = timeline_.frameAt(selected.uFirstFrame);
    return frame ? frame->duration : std::chrono::microseconds(0);
}

void EditCommands::apply(EditCommand command, EditList after,
                         std::optional<TimelineRange> selection) {
    std::optional<CutPercents> percents;
    if (selection) {
        percents = percentsFor(*selection, after.frames.size());
    }
    timeline_.edit(timeline_.withFrames(std::move(after.frames)), commandName(command), percents);
}

void EditCommands::undo() {
    if (enabled(EditCommand::Undo)) {
        services_.stopPlayback();
        timeline_.undo();
    }
}

void EditCommands::redo() {
    if (enabled(EditCommand::Redo)) {
        services_.stopPlayback();
        timeline_.redo();
    }
}

void EditCommands::deleteFrames() {
    if (!enabled(EditCommand::DeleteFrames)) {
        return;
    }
    services_.stopPlayback();
    EditList after = trim::removeFrames(timeline_.frames(), selectedRange());
    const TimelineRange whole{0, after.frames.size()};
    apply(EditCommand::DeleteFrames, std::move(after), whole);
}

void EditCommands::duplicate() {
    if (!enabled(EditCommand::Duplicate)) {
        return;
    }
    services_.stopPlayback();
    const TimelineRange range = selectedRange();
    // The selection holds the frames and their copy.
    apply(EditCommand::Duplicate, trim::duplicateFrames(timeline_.frames(), range),
          TimelineRange{range.first, range.end + (range.end - range.first)});
}

void EditCommands::reverse() {
    if (!enabled(EditCommand::Reverse)) {
        return;
    }
    services_.stopPlayback();
    apply(EditCommand::Reverse, trim::reverseFrames(timeline_.frames(), selectedRange()),
          std::nullopt);
}

void EditCommands::bounce() {
    if (!enabled(EditCommand::Bounce)) {
        return;
    }
    services_.stopPlayback();
    const TimelineRange range = selectedRange();
    apply(EditCommand::Bounce, trim::bounceFrames(timeline_.frames(), range),
          TimelineRange{range.first, range.end + (range.end - range.first)});
}

void EditCommands::changeSpeed(double speed) {
    if (!enabled(EditCommand::Speed)) {
        return;
    }
    services_.stopPlayback();
    apply(EditCommand::Speed, trim::changeSpeed(timeline_.frames(), selectedRange(), speed),
          std::nullopt);
}

void EditCommands::setFrameDuration(std::chrono::milliseconds duration) {
    if (!enabled(EditCommand::FrameDuration)) {
        return;
    }
    services_.stopPlayback();
    apply(EditCommand::FrameDuration,
          trim::setDurations(timeline_.frames(), selectedRange(), duration), std::nullopt);
}

void EditCommands::removeDuplicates(double maxChangedPercent) {
    if (!enabled(EditCommand::RemoveDuplicates)) {
        return;
    }
    const double share = std::clamp(maxChangedPercent, 0.0, 100.0) / 100.0;
    const RecordedImage image = services_.image;
    startScan(
        EditCommand::RemoveDuplicates,
        [share, image](const TimelineFrames& played, TimelineRange range,
                       const ScanControl& control) {
            return repeatedFrames(played, range, share, image, control);
        },
        true);
}

void EditCommands::trimStillEnds() {
    if (!enabled(EditCommand::TrimStillEnds)) {
        return;
    }
    const RecordedImage image = services_.image;
    startScan(
        EditCommand::TrimStillEnds,
        [image](const TimelineFrames& played, TimelineRange range, const ScanControl& control) {
            return stillEnds(played, range, image, control);
        },
        false);
}

void EditCommands::startScan(EditCommand command, ScanWork work, bool keepTime) {
    services_.stopPlayback();
    scan_ = std::make_unique<Scan>();
    scan_->command = command;
    scan_->keepTime = keepTime;
    scan_->played = timeline_.frames();
    scan_->range = selectedRange();
    const std::uint64_t generation = ++scanGeneration_;
    if (platform::ProgressSheet* sheet = services_.progress) {
        sheet->begin(static_cast<double>(scan_->range.end - scan_->range.first));
        //: The progress sheet's text while Remove Duplicates or Trim Still Ends compares frames.
        sheet->setPhase(qtTrId("IDD_EDIT_COMPARING_FRAMES"));
        sheet->setCancellable(
            [this] {
                if (scan_) {
                    scan_->cancelled = true;
                }
            },
            services_.quit);
    }
    Scan* scan = scan_.get();
    const ScanControl control{
        .progress =
            [this, generation](std::size_t done, std::size_t total) {
                if (!worthReporting(done, total)) {
                    return;
                }
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, done] {
                        if (generation == scanGeneration_ && services_.progress) {
                            services_.progress->setValue(static_cast<double>(done));
                        }
                    },
                    Qt::QueuedConnection);
            },
        .cancelled = &scan->cancelled,
    };
    scan->worker = std::thread([this, scan, generation, work = std::move(work), control] {
        Flags flags = work(scan->played, scan->range, control);
        QMetaObject::invokeMethod(
            this, [this, generation, flags = std::move(flags)] { scanFinished(generation, flags); },
            Qt::QueuedConnection);
    });
    Q_EMIT statesChanged();
}

void EditCommands::scanFinished(std::uint64_t generation, Flags flags) {
    if (!scan_ || generation != scanGeneration_) {
        return;
    }
    const EditCommand command = scan_->command;
    const bool keepTime = scan_->keepTime;
    const TimelineFrames played = std::move(scan_->played);
    const TimelineRange range = scan_->range;
    endScan();
    // Cancelled, or the frames changed under the scan: nothing happens.
    if (!flags || played != timeline_.frames()) {
        return;
    }
    const auto dropped = static_cast<std::uint64_t>(std::count(flags->begin(), flags->end(), true));
    EditList after = dropFrames(played, range, *flags, keepTime);
    const std::uint64_t left = after.frames.size() == played.size() ? 0 : dropped;
    apply(command, std::move(after), TimelineRange{range.first, range.end - left});
}

void EditCommands::endScan() {
    scan_->worker.join();
    scan_.reset();
    if (services_.progress) {
        services_.progress->end();
    }
    Q_EMIT statesChanged();
}

}  // namespace trim
