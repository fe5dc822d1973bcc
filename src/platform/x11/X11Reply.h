#pragma once

#include <cstdlib>
#include <memory>

namespace platform {

// xcb replies are malloc'ed; this frees them with the owner.
struct X11FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using X11Reply = std::unique_ptr<T, X11FreeDeleter>;

}  // namespace platform
