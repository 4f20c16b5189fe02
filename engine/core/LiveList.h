// The enabled components of one kind, in the order they were enabled, so that a system can
// step them each frame without walking every object of every scene.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"

namespace engine {

template <typename T>
class LiveList {
 public:
  static void Add(T* component) { Items().push_back(component); }
  static void Remove(const T* component) {
    std::erase_if(Items(), [component](const Ref<T>& r) { return !r || r.get() == component; });
  }
  // A copy of the live entries: callbacks run from a walk over it may enable or disable more.
  static std::vector<T*> Snapshot() {
    std::vector<T*> live;
    live.reserve(Items().size());
    SnapshotInto(live);
    return live;
  }
  // The same into a list the caller keeps, so a walk made every frame allocates nothing.
  static void SnapshotInto(std::vector<T*>& live) {
    live.clear();
    for (const Ref<T>& r : Items())
      if (T* t = r.get()) live.push_back(t);
  }

 private:
  static std::vector<Ref<T>>& Items() {
    static std::vector<Ref<T>> items;
    static ProcessState::Entry reset([] { items.clear(); });
    return items;
  }
};

}  // namespace engine
