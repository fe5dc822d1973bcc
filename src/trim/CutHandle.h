#pragma once

namespace trim {

// The two ends of the selection: the lower (first frame) and the upper (one past the last).
enum class CutHandle { Menor, Maior };

}  // namespace trim
