#pragma once

#include <cstdint>

namespace trim {

// `m_PlayStatus`: the values are the ones the controller stores.
enum class PlayStatus : std::uint64_t {
    Stopped = 0,
    Playing = 1,
    Paused = 2,
};

// The controller's stored value; anything but 1 or 2 counts as stopped.
inline PlayStatus playStatusFrom(std::uint64_t m_PlayStatus) {
    switch (m_PlayStatus) {
        case 1:
            return PlayStatus::Playing;
        case 2:
            return PlayStatus::Paused;
        default:
            return PlayStatus::Stopped;
    }
}

}  // namespace trim
