// A listener list whose listeners cannot break each other: every failure is logged with the tag
// "SafeEvent" and the rest still run.
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/services/Listener.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

// An event field is a std::shared_ptr<SafeEvent<...>>: none until the first subscription, and
// kept (possibly empty) afterwards. Subscribe with `field = field + listener`, unsubscribe with
// `field = field - listener`; the field's truth test is `field && *field`.
template <typename... Args>
class SafeEvent : public std::enable_shared_from_this<SafeEvent<Args...>> {
 public:
  using Call = Listener<Args...>;

  SafeEvent() = default;
  SafeEvent(Call call) { Add(std::move(call)); }
  SafeEvent(const SafeEvent&) = delete;
  SafeEvent& operator=(const SafeEvent&) = delete;

  // Appends `call` unless it is none or an equal listener is already listed.
  void Add(Call call) {
    if (!call || std::find(list_->begin(), list_->end(), call) != list_->end()) return;
    list_->push_back(std::move(call));
  }

  // Removes the equal listener, if any. The listener being called by a walk ends that walk.
  void Remove(const Call& call) {
    auto it = std::find(list_->begin(), list_->end(), call);
    if (it == list_->end()) return;
    Walk* holder = nullptr;
    for (Walk* walk : walks_) {
      if (walk->ended || walk->list != list_.get() || walk->current != it) continue;
      walk->ended = true;
      holder = walk;
    }
    // The node may be running right now; its walk keeps it alive until the call returns.
    if (holder)
      holder->removed.splice(holder->removed.end(), *list_, it);
    else
      list_->erase(it);
  }

  // Walks the live list: a listener appended during the walk is called in it, one removed before
  // its turn is skipped, and removing the one being called ends the walk there (the listeners
  // after it wait for the next call).
  void Invoke(Args... args) {
    auto self = this->weak_from_this().lock();  // a listener may drop the last holder
    auto list = list_;                          // InvokeAndClear may replace it meanwhile
    Walk walk{list.get(), list->begin()};
    walks_.push_back(&walk);
    while (!walk.ended && walk.current != list->end()) {
      try {
        (*walk.current)(args...);
      } catch (...) {
        Utils::LogCurrentException("SafeEvent");
      }
      if (!walk.ended) ++walk.current;
    }
    std::erase(walks_, &walk);
  }

  // Calls the present listeners once and leaves the event empty. Listeners added meanwhile go
  // to the fresh list and wait; removals meanwhile do not touch this walk.
  void InvokeAndClear(Args... args) {
    if (list_->empty()) return;
    auto self = this->weak_from_this().lock();
    auto old = std::exchange(list_, std::make_shared<List>());
    for (const Call& call : *old) {
      try {
        call(args...);
      } catch (...) {
        Utils::LogCurrentException("SafeEvent");
      }
    }
    // An outer Invoke still walking the old list ends with it; the node it is calling stays
    // alive with that walk.
    for (Walk* walk : walks_) {
      if (walk->ended || walk->list != old.get()) continue;
      walk->ended = true;
      if (walk->current != old->end())
        walk->removed.splice(walk->removed.end(), *old, walk->current);
    }
    old->clear();
  }

  // Whether any listener is listed.
  explicit operator bool() const { return !list_->empty(); }

 private:
  using List = std::list<Call>;
  struct Walk {
    List* list;
    typename List::iterator current;
    bool ended = false;
    List removed;
  };

  std::shared_ptr<List> list_ = std::make_shared<List>();
  std::vector<Walk*> walks_;
};

// handler + call: none stays none when `call` is none; otherwise the event (made when missing)
// with `call` added.
template <typename... Args>
std::shared_ptr<SafeEvent<Args...>> operator+(std::shared_ptr<SafeEvent<Args...>> handler,
                                              std::type_identity_t<Listener<Args...>> call) {
  if (!call) return handler;
  if (!handler) handler = std::make_shared<SafeEvent<Args...>>();
  handler->Add(std::move(call));
  return handler;
}

// handler - call: removes `call` when the event exists; an emptied event stays.
template <typename... Args>
std::shared_ptr<SafeEvent<Args...>> operator-(std::shared_ptr<SafeEvent<Args...>> handler,
                                              const std::type_identity_t<Listener<Args...>>& call) {
  if (handler) handler->Remove(call);
  return handler;
}

}  // namespace Kelvo
