#include "export/ExportChecks.h"

#include "export/ExportSettings.h"
#include "export/FrameCheck.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/ToolRunner.h"
#include "framestore/FrameFiles.h"
#include "platform/qt/FilledInText.h"

namespace exporting {

bool hasEnoughFrames(const trim::TimelineFrames& frames) {
    return frames.size() >= kLeastExportFrames;
}

std::optional<GifDimensions> outputSize(const ExportSettings& settings) {
    return gifDimensionsFromTexts(settings.textGIFWidth().toStdString(),
                                  settings.textGIFHeigth().toStdString());
}

CheckedFrames checkTimelineFrames(const trim::TimelineFrames& frames, std::uint64_t recordedFrames,
                                  const std::function<FrameState(std::uint64_t)>& probe) {
    CheckedFrames checked;
    for (const trim::TimelineFrame& frame : frames) {
        if (frame.recorded >= recordedFrames) {
            continue;
        }
        switch (probe(frame.recorded)) {
            case FrameState::Readable:
                checked.check.usable.push_back(frame.recorded);
                checked.usable.push_back(frame);
                break;
            case FrameState::Missing:
                ++checked.check.missing;
                break;
            case FrameState::Unreadable:
                ++checked.check.unreadable;
                break;
        }
    }
    return checked;
}

CheckedFrames checkFrameFiles(const trim::TimelineFrames& frames, std::uint64_t recordedFrames,
                              const recording::CompressedFrameList& held,
                              const QString& outputFolder) {
    const std::string folder = outputFolder.toStdString();
    const std::optional<PixelSize> size = recordingFrameSize(held, folder);
    return checkTimelineFrames(frames, recordedFrames, [&](std::uint64_t n) {
        return checkFrameFile(framestore::frameFilePath(folder, n), size);
    });
}

std::optional<QString> tooFewUsableFrames(const CheckedFrames& frames, const ExportTexts& texts) {
    if (frames.usable.size() >= kLeastExportFrames) {
        if (frames.check.leftOut() != 0) {
            qCWarning(lcExport,
                      "%llu of %llu selected frames are missing, unreadable or of another "
                      "size",
                      static_cast<unsigned long long>(frames.check.leftOut()),
                      static_cast<unsigned long long>(frames.check.selected()));
        }
        return std::nullopt;
    }
    return withLeftOutNote(texts.s_IDD_LOW_FRAME_NUMBER, frames.check);
}

QString withLeftOutNote(const QString& text, const SelectionCheck& frames) {
    if (QString note = leftOutNote(frames); !note.isEmpty()) {
        return text + QStringLiteral("\n\n") + note;
    }
    return text;
}

std::uint64_t positionInTimeline(const trim::TimelineFrames& frames, std::uint64_t recorded) {
    for (std::size_t k = 0; k < frames.size(); ++k) {
        if (frames[k].recorded == recorded) {
            return k + 1;
        }
    }
    return 0;
}

QString toolProblem(const char* tool, const QString& toolPath, const ToolResult& result,
                    bool outputMissing, const ExportTexts& texts) {
    const QString name = QString::fromUtf8(tool);
    if (toolPath.isEmpty()) {
        qCWarning(lcExport, "%s is neither in the app's libexec folder nor on PATH", tool);
        return filledInText(texts.s_IDD_TOOL_MISSING, {name});
    }
    if (!result.started()) {
        qCWarning(lcExport, "Cannot start %s: %s", qPrintable(toolPath), result.errorText.c_str());
        return filledInText(qtTrId(startFailureTextKey(result.startFailure)),
                            {name, QString::fromStdString(result.errorText)});
    }
    qCWarning(lcExport, "%s %s%s", qPrintable(name), describe(result).c_str(),
              outputMissing ? "; no output file" : "");
    if (!result.output.empty()) {
        qCWarning(lcExport, "%s", result.output.c_str());
    }
    if (outputMissing) {
        return filledInText(texts.s_IDD_NO_OUTPUT, {name});
    }
    return filledInText(texts.s_IDD_TOOL_FAILED, {name, QString::fromStdString(describe(result))});
}

}  // namespace exporting
