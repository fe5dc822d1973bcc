#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "export/ExportTexts.h"
#include "export/GifExportPlan.h"
#include "export/SelectionCheck.h"
#include "trim/TimelineFrame.h"

namespace recording {
class CompressedFrameList;
}

namespace exporting {

class ExportSettings;
struct ToolResult;

// The entry checks the exporters share, in the words of their alerts.

// At least three frames to export.
bool hasEnoughFrames(const trim::TimelineFrames& frames);

// The Save tab's width and height as a size a GIF can have; nothing when either is not.
std::optional<GifDimensions> outputSize(const ExportSettings& settings);

// The timeline's frames that can be used, with their durations, and the count of those left out.
struct CheckedFrames {
    SelectionCheck check;
    trim::TimelineFrames usable;
};

// Each frame the recording holds is probed once; a frame past the recording's end is no part
// of the export and is not counted.
CheckedFrames checkTimelineFrames(const trim::TimelineFrames& frames, std::uint64_t recordedFrames,
                                  const std::function<FrameState(std::uint64_t)>& probe);

// The same for an export that reads the frame files in `outputFolder`: a frame counts when its
// file is whole and has the recording's size.
CheckedFrames checkFrameFiles(const trim::TimelineFrames& frames, std::uint64_t recordedFrames,
                              const recording::CompressedFrameList& held,
                              const QString& outputFolder);

// The alert when fewer than three frames can be used, naming those left out; nothing otherwise.
std::optional<QString> tooFewUsableFrames(const CheckedFrames& frames, const ExportTexts& texts);

// `text`, then the line that names the frames left out when there are any.
QString withLeftOutNote(const QString& text, const SelectionCheck& frames);

// Where the recorded frame first shows in the timeline, counted from 1 as the Cut tab counts.
std::uint64_t positionInTimeline(const trim::TimelineFrames& frames, std::uint64_t recorded);

// The alert for an encoder that is missing, could not start, failed or left no file; the details
// go to the log.
QString toolProblem(const char* tool, const QString& toolPath, const ToolResult& result,
                    bool outputMissing, const ExportTexts& texts);

}  // namespace exporting
