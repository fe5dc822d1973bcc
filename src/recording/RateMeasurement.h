#pragma once

#include <cstdint>

namespace recording {

// ceilf(credited / seconds) in single precision; when no one-second tick fell inside the
// recording or nothing was credited, the rate asked for (`fallbackRate`, at least 1).
std::uint64_t measuredFrameRate(std::int64_t i_Actual_FPS_while_Recording,
                                std::uint64_t u_number_of_seconds, std::uint64_t fallbackRate);

// The counters from which a recording's frame rate is measured.
struct RateMeasurement {
    std::uint64_t u_Record_Current_Frame = 0;          // frames of this recording
    std::uint64_t i_debug_number_of_view_refresh = 0;  // frames since the last tick
    std::int64_t i_Actual_FPS_while_Recording = 0;     // frames credited at ticks
    std::uint64_t u_number_of_seconds = 0;             // ticks while recording

    // A new recording: nothing of the previous one carries over.
    void startRecording() { *this = RateMeasurement{}; }
    void frameCaptured();
    // TimerDebug1SecondRoutine: credits the frames since the last tick while recording.
    void secondElapsed(bool recording);
    std::uint64_t measuredRate(std::uint64_t fallbackRate) const;
};

}  // namespace recording
