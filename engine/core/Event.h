// The engine's own callback lists (scene changes, application signals): subscribe with
// an id, unsubscribe by it. Callbacks may subscribe or unsubscribe during a raise; those
// changes take effect from the next raise.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  int Subscribe(Callback cb) {
    int id = nextId_++;
    callbacks_.emplace_back(id, std::move(cb));
    return id;
  }
  void Unsubscribe(int id) {
    for (auto& entry : callbacks_)
      if (entry.first == id) entry.first = 0;
  }
  void Raise(Args... args) {
    auto snapshot = callbacks_;
    for (auto& [id, cb] : snapshot)
      if (IsLive(id)) cb(args...);
    std::erase_if(callbacks_, [](const auto& e) { return e.first == 0; });
  }
  void Clear() { callbacks_.clear(); }
  size_t size() const { return callbacks_.size(); }

 private:
  // An unsubscribed entry keeps id 0 until the raise that drops it, so 0 is never live.
  bool IsLive(int id) const {
    if (id == 0) return false;
    for (auto& entry : callbacks_)
      if (entry.first == id) return true;
    return false;
  }
  std::vector<std::pair<int, Callback>> callbacks_;
  int nextId_ = 1;
};

}  // namespace engine
