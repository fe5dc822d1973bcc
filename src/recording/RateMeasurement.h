#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace recording {

// The rate a recording really had: its frames over the seconds it recorded (pauses left out),
// rounded to the nearest whole number and kept to 1 .. 60. With no time or no frame to go by,
// the rate asked for (kept to 1 .. 60 too).
std::uint64_t frameRateOfRecording(std::uint64_t frames, double recordedSeconds,
                                   std::uint64_t askedRate);

// The time spent recording, pauses left out. Times are handed in, so tests drive it.
class RecordedTime {
  public:
    using Clock = std::chrono::steady_clock;

    // A new recording: counts from zero.
    void start(Clock::time_point now);
    // Pause and Stop: the time so far is kept, nothing more is counted until resume().
    void pause(Clock::time_point now);
    void resume(Clock::time_point now);
    double seconds(Clock::time_point now) const;
    bool counting() const { return since_.has_value(); }

  private:
    Clock::duration banked_{};
    std::optional<Clock::time_point> since_;
};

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
    RecordedTime recordedTime;

    // A new recording: nothing of the previous one carries over.
    void startRecording() { *this = RateMeasurement{}; }
    // A recording of `frames` frames restored from its journal: it counts as one just stopped.
    void recovered(std::uint64_t frames) {
        startRecording();
        u_Record_Current_Frame = frames;
    }
    void frameCaptured();
    // TimerDebug1SecondRoutine: credits the frames since the last tick while recording.
    void secondElapsed(bool recording);
    std::uint64_t measuredRate(std::uint64_t fallbackRate) const;
    // Stop: ends the recorded time and gives frameRateOfRecording() of this recording.
    std::uint64_t rateAtStop(RecordedTime::Clock::time_point now, std::uint64_t askedRate);
};

}  // namespace recording
