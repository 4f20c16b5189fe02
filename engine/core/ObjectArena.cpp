#include "engine/core/ObjectArena.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine::ObjectArena {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPacked = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
constexpr bool kPacked = false;
#else
constexpr bool kPacked = true;
#endif
#else
constexpr bool kPacked = true;
#endif

// Places come in steps of 16 bytes; larger objects are rare and go to the general heap.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kStep;
// One huge page on x86-64 and arm64.
constexpr std::size_t kBlock = std::size_t{2} << 20;

struct FreePlace {
  FreePlace* next;
};

struct Arena {
  std::mutex mutex;
  std::array<FreePlace*, kClasses> free{};
  char* next = nullptr;
  char* end = nullptr;

  void* Carve(std::size_t bytes) {
    if (static_cast<std::size_t>(end - next) < bytes) {
      void* block = std::aligned_alloc(kBlock, kBlock);
      if (!block) return nullptr;
      // Only a hint: without huge pages the block is simply made of small ones.
      madvise(block, kBlock, MADV_HUGEPAGE);
      next = static_cast<char*>(block);
      end = next + kBlock;
    }
    void* place = next;
    next += bytes;
    return place;
  }
};

// Never destroyed: objects may be freed while the process ends.
Arena& TheArena() {
  static Arena* arena = new Arena;
  return *arena;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  if (!kPacked || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  Arena& arena = TheArena();
  std::lock_guard lock(arena.mutex);
  if (FreePlace* place = arena.free[c]) {
    arena.free[c] = place->next;
    return place;
  }
  if (void* place = arena.Carve((c + 1) * kStep)) return place;
  throw std::bad_alloc();
}

void Free(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (!kPacked || size == 0 || size > kLargest) {
    ::operator delete(place);
    return;
  }
  const std::size_t c = ClassOf(size);
  Arena& arena = TheArena();
  std::lock_guard lock(arena.mutex);
  arena.free[c] = new (place) FreePlace{arena.free[c]};
}

}  // namespace engine::ObjectArena
