// The ads interop's plain listener list: thread-safe subscription, every listener told.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/services/Listener.h"
#include "framework/utils/Utils.h"

namespace Kelvo::ADS {

// Listed like a delegate: the same listener added twice is called twice, and a removal takes
// the last equal one. A raise walks the list as it stood when the raise began.
template <typename... Args>
class AdsEvent {
 public:
  using Call = Listener<Args...>;

  void operator+=(Call call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    auto copy = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    copy->push_back(std::move(call));
    list_ = std::move(copy);
  }

  void operator-=(const Call& call) {
    std::lock_guard lock(mutex_);
    if (!list_) return;
    auto found = std::find(list_->rbegin(), list_->rend(), call);
    if (found == list_->rend()) return;
    auto copy = std::make_shared<List>(*list_);
    copy->erase(copy->begin() + (list_->rend() - found - 1));
    list_ = std::move(copy);
  }

  // Later listeners run even after one fails: on a close they are the scene loader resuming a
  // switch and the pause manager resuming the game.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> list;
    {
      std::lock_guard lock(mutex_);
      list = list_;
    }
    if (!list) return;
    for (const Call& call : *list) {
      try {
        call(args...);
      } catch (...) {
        Utils::LogCurrentException("AdsInterop");
      }
    }
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    list_.reset();
  }

 private:
  using List = std::vector<Call>;
  mutable std::mutex mutex_;
  // None until the first listener, so that the static lists need no start-up initialisation.
  std::shared_ptr<const List> list_;
};

}  // namespace Kelvo::ADS
