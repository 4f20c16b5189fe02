/*
 * Keeps entries sorted by key in a vector, finds them by binary search and turns removals into
 * null holes, so that positions hold still during a walk. Holes are erased only between walks,
 * once they exceed half the list.
 */
#include "engine/core/CallbackRegistry.h"

#include <algorithm>
#include <cassert>

namespace engine {

std::vector<CallbackRegistry::Entry>::iterator CallbackRegistry::Find(const Key& key) {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const Entry& e, const Key& k) { return e.key < k; });
}

void CallbackRegistry::Add(const Key& key, Component* component) {
  auto it = Find(key);
  // A component returning under its old key refills its hole, which shifts nothing.
  if (it != entries_.end() && it->key == key) {
    assert(!it->component && "a component is registered once");
    it->component = component;
    --removed_;
    return;
  }
  const size_t at = static_cast<size_t>(it - entries_.begin());
  entries_.insert(it, {key, component});
  // Inserting behind the cursor pushes the unread entries one place on. With next_ at 3 and an
  // insertion at 1, next_ becomes 4; otherwise the entry last handed out would come up again.
  if (walking_ && at < next_) ++next_;
}

void CallbackRegistry::Remove(const Key& key) {
  auto it = Find(key);
  assert(it != entries_.end() && it->key == key && it->component && "removing what was added");
  it->component = nullptr;
  ++removed_;
  CompactIfSparse();
}

void CallbackRegistry::BeginWalk() {
  assert(!walking_ && "one walk at a time");
  walking_ = true;
  next_ = 0;
}

void CallbackRegistry::EndWalk() {
  walking_ = false;
  CompactIfSparse();
}

void CallbackRegistry::CompactIfSparse() {
  // Three holes among 5 entries are erased (6 > 5); two among 4 stay.
  if (walking_ || removed_ * 2 <= entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  removed_ = 0;
}

}  // namespace engine
