#include "AllocationCeiling.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kNoCeiling = static_cast<std::size_t>(-1);
std::atomic<std::size_t> ceiling{kNoCeiling};
std::atomic<std::size_t> largest{0};

void* allocate(std::size_t size) {
    if (size > ceiling.load(std::memory_order_relaxed)) {
        std::size_t seen = largest.load();
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// The binary's allocation functions, in matching pairs on malloc and free.
void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept {
    std::free(p);
}

namespace giftest {

AllocationCeiling::AllocationCeiling(std::size_t bytes) {
    largest = 0;
    ceiling = bytes;
}

AllocationCeiling::~AllocationCeiling() {
    ceiling = kNoCeiling;
}

std::size_t AllocationCeiling::largestRefused() const {
    return largest.load();
}

}  // namespace giftest
