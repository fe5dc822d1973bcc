#include "platform/qt/DurationText.h"

#include <QLocale>

namespace platform {

namespace {

constexpr std::uint64_t kSecondsPerHour = 3600;
constexpr std::uint64_t kSecondsPerMinute = 60;

QString twoDigits(std::uint64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString durationText(std::uint64_t seconds) {
    const std::uint64_t hours = seconds / kSecondsPerHour;
    const std::uint64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    QString minutesAndSeconds =
        twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds % kSecondsPerMinute);
    if (hours == 0) {
        return minutesAndSeconds;
    }
    return QString::number(hours) + QLatin1Char(':') + minutesAndSeconds;
}

QString durationTextHundredths(std::uint64_t hundredths) {
    return durationText(hundredths / 100) + QLocale().decimalPoint() + twoDigits(hundredths % 100);
}

std::uint64_t frameHundredths(std::uint64_t frame, std::uint64_t fps) {
    if (fps == 0) {
        return 0;
    }
    // Whole seconds apart from the rest, so that only the rest is rounded.
    const std::uint64_t whole = frame / fps;
    const std::uint64_t rest = frame % fps;
    return whole * 100 + (rest * 100 + fps / 2) / fps;
}

}  // namespace platform
