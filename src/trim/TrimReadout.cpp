#include "trim/TrimReadout.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/qt/DurationText.h"
#include "platform/qt/LocalNumbers.h"

namespace trim {

namespace {

QString secondsText(std::uint64_t hundredths) {
    return platform::localDecimal(static_cast<double>(hundredths) / 100.0, 2);
}

// The hundredth nearest to the start of play position `position`.
std::uint64_t startHundredths(const TimelineFrames& played, std::uint64_t position) {
    std::int64_t us = 0;
    for (std::uint64_t k = 0; k < position && k < played.size(); ++k) {
        us += played[k].duration.count();
    }
    return static_cast<std::uint64_t>(std::max<std::int64_t>(us + 5'000, 0) / 10'000);
}

// The selection, and the whole recording as it plays: its frames and its length.
QString selectionLine(const std::optional<ReadoutFigures>& figures, std::uint64_t wholeFrames,
                      std::uint64_t wholeHundredths) {
    if (!figures) {
        return qtTrId("IDD_TRIM_NO_FRAME");
    }
    return qtTrId("IDD_TRIM_SELECTION")
        .arg(platform::localNumber(figures->firstFrame), platform::localNumber(figures->lastFrame),
             platform::durationTextHundredths(figures->firstHundredths),
             platform::durationTextHundredths(figures->lastHundredths),
             platform::localNumber(figures->frames), secondsText(figures->lengthHundredths),
             platform::localNumber(wholeFrames), secondsText(wholeHundredths));
}

}  // namespace

std::optional<ReadoutFigures> readoutFigures(SelectionFrames selection,
                                             const TimelineFrames& played) {
    const auto [first, end] = selectedFrames(selection, played.size());
    if (first == end) {
        return std::nullopt;
    }
    const std::uint64_t start = startHundredths(played, first);
    return ReadoutFigures{
        .firstFrame = first + 1,
        .lastFrame = end,
        .frames = end - first,
        .firstHundredths = start,
        .lastHundredths = startHundredths(played, end - 1),
        .lengthHundredths = startHundredths(played, end) - start,
    };
}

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
    const bool edited = !state.played.empty();
    QString text =
        edited ? selectionLine(readoutFigures(state.selection, state.played), state.played.size(),
                               startHundredths(state.played, state.played.size()))
               : selectionLine(readoutFigures(state.selection, state.frameCount, state.fps),
                               state.frameCount,
                               platform::frameHundredths(state.frameCount, state.fps));
    if (state.status != PlayStatus::Stopped) {
        const std::uint64_t at = edited ? startHundredths(state.played, state.currentFrame)
                                        : platform::frameHundredths(state.currentFrame, state.fps);
        const QString line = state.status == PlayStatus::Paused
                                 //: The readout's second line while paused: the frame and its time.
                                 ? qtTrId("IDD_TRIM_PAUSED")
                                 : qtTrId("IDD_TRIM_PLAYING");
        text += QLatin1Char('\n') + line.arg(platform::localNumber(state.currentFrame + 1),
                                             platform::durationTextHundredths(at));
    }
    return text;
}

}  // namespace trim
