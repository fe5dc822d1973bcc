#pragma once

#include <cstddef>

namespace giftest {

// While one lives, an operator-new request above `bytes` throws std::bad_alloc and is remembered:
// a test sees what a reader asked for without the machine handing it over. One at a time.
class AllocationCeiling {
  public:
    explicit AllocationCeiling(std::size_t bytes);
    ~AllocationCeiling();
    AllocationCeiling(const AllocationCeiling&) = delete;
    AllocationCeiling& operator=(const AllocationCeiling&) = delete;

    // The largest request refused so far; 0 when none was.
    std::size_t largestRefused() const;
};

}  // namespace giftest
