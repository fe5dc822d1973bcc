#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// Figures for the interface, written as the default locale writes them (the interface's
// language once its texts are loaded): "4,80" in German, "1 234" in French.
QString localNumber(std::uint64_t value);
QString localDecimal(double value, int decimals);

}  // namespace platform
