#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "export/ExportTexts.h"
#include "trim/CropRect.h"
#include "trim/TimelineFrame.h"

namespace platform {
class ProgressSheet;
}
namespace recording {
class CompressedFrameList;
}

namespace exporting {

class ExportSettings;
class ToolRunner;

// The kind of file an export makes: one button and menu item on the Save tab each, and the save
// dialog's filter and extension.
struct FileType {
    QString extension;    // "gif", without the dot; also names the type
    QString nameFilter;   // "GIF images (*.gif)"
    QString dialogTitle;  // the save dialog's
    QString savedText;    // the success alert; %1 is the saved file's path
    QString commandText;  // the button and the menu item, for a type the window has none for
    // The text key of `commandText`, from which the menus learn its English letter.
    const char* commandKey = nullptr;
};

// What an export is made from, read when it starts.
struct ExportJob {
    // The frames to show, in play order, each with its duration.
    trim::TimelineFrames frames;
    // Frames the recording holds; numbers from it on were never recorded.
    std::uint64_t recordedFrames = 0;
    WorkingPaths paths;
    ExportTexts texts;
    // What of each frame the file shows, before it is scaled to the output size; all of it
    // when there is none.
    std::optional<trim::CropRect> crop;
};

// How an export ended.
struct ExportResult {
    enum class End { Produced, Failed, Cancelled };
    End end = End::Failed;
    QString producedPath;  // Produced: the file to save where the user chooses
    // Produced: the line the success alert ends with (frames left out), may be empty.
    // Failed: the error alert's text; empty when nothing is to be said.
    QString text;
};

// What the exports share from the application: the recording held in memory, the settings,
// the progress sheet and the services they call.
struct ExporterServices {
    const recording::CompressedFrameList* frames = nullptr;
    ExportSettings* settings = nullptr;
    platform::ProgressSheet* progress = nullptr;
    std::function<ToolRunner&()> toolRunner;
    std::function<void(const QString& folder)> emptyFolder;
    // Before an export touches its working folders: the alert's text when one is not usable.
    std::function<std::optional<QString>(std::initializer_list<QString> folders)> folderProblem;
    // Ctrl+Q on the progress sheet: the app's own quit.
    std::function<void()> quit;
};

// One way of making a file from the timeline. The export flow runs the checks, then the run, and
// saves what it produced; one export runs at a time. Main thread only.
class Exporter {
  public:
    using EndHandler = std::function<void(const ExportResult& result)>;

    virtual ~Exporter() = default;

    // The exporter's name where the user picks between exporters of one file type.
    virtual QString name() const = 0;
    virtual FileType fileType() const = 0;

    // The entry checks, in their order, and the plan of the run: the alert's text when the
    // export cannot start (empty: nothing is said), nothing when it can.
    virtual std::optional<QString> prepare(const ExportJob& job) = 0;
    // Runs the prepared plan under the progress sheet, which its Cancel stops; `onEnd` once,
    // after the sheet has gone, with what came of it.
    virtual void start(EndHandler onEnd) = 0;
    virtual bool running() const = 0;
    // The app is going away: the run ends at once and leaves nothing behind; nothing is said.
    virtual void abandon() = 0;
};

}  // namespace exporting
