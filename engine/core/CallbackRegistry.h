// The components that one frame callback reaches, kept in walk order, as a list that stays
// walkable while the callbacks it runs add and remove entries.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallbackRegistry {
 public:
  // Walk order: the scene, the object's place in its scene, the component's on its object.
  struct Key {
    uint64_t scene = 0;
    uint64_t object = 0;
    uint64_t component = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Component* component = nullptr;  // null once removed
  };

  // Each key is in the list at most once.
  void Add(const Key& key, Component* component);
  void Remove(const Key& key);
  size_t size() const { return entries_.size() - removed_; }

  // One walk at a time. An entry added during the walk is reached when its key lies ahead of
  // the entry last handed out, and one removed ahead of it is not.
  void BeginWalk();
  bool Next(Entry& entry) {
    while (next_ < entries_.size()) {
      const Entry& e = entries_[next_++];
      if (e.component) {
        entry = e;
        return true;
      }
    }
    return false;
  }
  // The component `ahead` entries past the one last handed out, or null: for prefetching.
  Component* Ahead(size_t ahead) const {
    const size_t at = next_ + ahead;
    return at < entries_.size() ? entries_[at].component : nullptr;
  }
  void EndWalk();

 private:
  std::vector<Entry>::iterator Find(const Key& key);
  // Removal leaves a hole so that it costs no shifting; the holes go once they are many.
  void CompactIfSparse();

  std::vector<Entry> entries_;
  size_t removed_ = 0;
  size_t next_ = 0;
  bool walking_ = false;
};

}  // namespace engine
