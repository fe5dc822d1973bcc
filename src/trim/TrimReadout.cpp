#include "trim/TrimReadout.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/DurationText.h"

namespace trim {

namespace {

QString secondsText(std::uint64_t hundredths) {
    return QString::number(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

QString selectionLine(const std::optional<ReadoutFigures>& figures) {
    if (!figures) {
        return qtTrId("IDD_TRIM_NO_FRAME");
    }
    return qtTrId("IDD_TRIM_SELECTION")
        .arg(QString::number(figures->firstFrame), QString::number(figures->lastFrame),
             platform::durationTextHundredths(figures->firstHundredths),
             platform::durationTextHundredths(figures->lastHundredths),
             QString::number(figures->frames), secondsText(figures->lengthHundredths));
}

}  // namespace

std::optional<ReadoutFigures> readoutFigures(SelectionFrames selection, std::uint64_t frameCount,
                                             std::uint64_t fps) {
    const auto [first, end] = selectedFrames(selection, frameCount);
    if (first == end) {
        return std::nullopt;
    }
    return ReadoutFigures{
        .firstFrame = first + 1,
        .lastFrame = end,
        .frames = end - first,
        .firstHundredths = platform::frameHundredths(first, fps),
        .lastHundredths = platform::frameHundredths(end - 1, fps),
        .lengthHundredths = platform::frameHundredths(end - first, fps),
    };
}

QString TrimReadout::text(const State& state) const {
    QString text = selectionLine(readoutFigures(state.selection, state.frameCount, state.fps));
    if (state.status != PlayStatus::Stopped) {
        text +=
            QLatin1Char('\n') + qtTrId("IDD_TRIM_PLAYING")
                                    .arg(QString::number(state.currentFrame + 1),
                                         platform::durationTextHundredths(platform::frameHundredths(
                                             state.currentFrame, state.fps)));
    }
    return text;
}

}  // namespace trim
