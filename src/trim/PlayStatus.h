#pragma once

#include <cstdint>

namespace trim {

// `m_PlayStatus`: the values are the ones the controller stores.
enum class PlayStatus : std::uint64_t {
    Stopped = 0,
    Playing = 1,
    Paused = 2,
};

}  // namespace trim
