#include "recording/RateMeasurement.h"

#include <algorithm>
#include <cmath>

namespace recording {

namespace {

constexpr std::uint64_t kLowestRate = 1;
constexpr std::uint64_t kHighestRate = 60;

}  // namespace

std::uint64_t frameRateOfRecording(std::uint64_t frames, double recordedSeconds,
                                   std::uint64_t askedRate) {
    if (frames == 0 || !(recordedSeconds > 0.0) || !std::isfinite(recordedSeconds)) {
        return std::clamp(askedRate, kLowestRate, kHighestRate);
    }
    const double rate = std::round(static_cast<double>(frames) / recordedSeconds);
    if (rate >= static_cast<double>(kHighestRate)) {
        return kHighestRate;
    }
    return std::max(kLowestRate, static_cast<std::uint64_t>(rate));
}

void RecordedTime::start(Clock::time_point now) {
    banked_ = {};
    since_ = now;
}

void RecordedTime::pause(Clock::time_point now) {
    if (since_) {
        banked_ += std::max(Clock::duration{}, now - *since_);
        since_.reset();
    }
}

void RecordedTime::resume(Clock::time_point now) {
    if (!since_) {
        since_ = now;
    }
}

double RecordedTime::seconds(Clock::time_point now) const {
    Clock::duration total = banked_;
    if (since_) {
        total += std::max(Clock::duration{}, now - *since_);
    }
    return std::chrono::duration<double>(total).count();
}

std::uint64_t RateMeasurement::rateAtStop(RecordedTime::Clock::time_point now,
                                          std::uint64_t askedRate) {
    recordedTime.pause(now);
    return frameRateOfRecording(u_Record_Current_Frame, recordedTime.seconds(now), askedRate);
}

std::uint64_t measuredFrameRate(std::int64_t i_Actual_FPS_while_Recording,
                                std::uint64_t u_number_of_seconds, std::uint64_t fallbackRate) {
    const std::uint64_t fallback = std::max<std::uint64_t>(fallbackRate, 1);
    if (u_number_of_seconds == 0 || i_Actual_FPS_while_Recording <= 0) {
        return fallback;
    }
    const float quotient =
        static_cast<float>(i_Actual_FPS_while_Recording) / static_cast<float>(u_number_of_seconds);
    const float rate = ceilf(quotient);
    return rate >= 1.0f ? static_cast<std::uint64_t>(rate) : fallback;
}

void RateMeasurement::frameCaptured() {
    u_Record_Current_Frame += 1;
    i_debug_number_of_view_refresh += 1;
}

void RateMeasurement::secondElapsed(bool recording) {
    if (!recording) {
        return;
    }
    i_Actual_FPS_while_Recording += static_cast<std::int64_t>(i_debug_number_of_view_refresh);
    u_number_of_seconds += 1;
    i_debug_number_of_view_refresh = 0;
}

std::uint64_t RateMeasurement::measuredRate(std::uint64_t fallbackRate) const {
    return measuredFrameRate(i_Actual_FPS_while_Recording, u_number_of_seconds, fallbackRate);
}

}  // namespace recording
