// The enabled components of one kind, in the order they were enabled, so that a system can
// step them each frame without walking every object of every scene.
#pragma once

#include <cstddef>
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
  // Its buffer goes back to the list when the snapshot ends, so a system stepped every frame
  // allocates nothing once warm; snapshots taken inside a walk get buffers of their own.
  class Snapshot {
   public:
    Snapshot() {
      std::vector<std::vector<T*>>& spare = Spare();
      if (!spare.empty()) {
        live_ = std::move(spare.back());
        spare.pop_back();
      }
      SnapshotInto(live_);
    }
    ~Snapshot() {
      live_.clear();
      Spare().push_back(std::move(live_));
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    auto begin() const { return live_.begin(); }
    auto end() const { return live_.end(); }
    size_t size() const { return live_.size(); }
    bool empty() const { return live_.empty(); }
    T* operator[](size_t i) const { return live_[i]; }

   private:
    std::vector<T*> live_;
  };
  // The same into a list the caller keeps.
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
  static std::vector<std::vector<T*>>& Spare() {
    static std::vector<std::vector<T*>> spare;
    return spare;
  }
};

}  // namespace engine
