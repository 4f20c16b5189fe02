// Where objects and components live. A scene's objects are walked every frame, so they are
// packed into large blocks that the kernel may back with huge pages: walking ten thousand of
// them then touches a few pages rather than thousands, and the cost per object stays flat as a
// scene grows. Freed places are kept per size and reused; the blocks stay for the process.
//
// Builds with a sanitizer take every object from the general heap instead, so that its checks
// of use after free and of leaks keep covering them.
#pragma once

#include <cstddef>

namespace engine::ObjectArena {

void* Allocate(std::size_t size);
// `size` is the size the place was allocated with.
void Free(void* place, std::size_t size) noexcept;

}  // namespace engine::ObjectArena
