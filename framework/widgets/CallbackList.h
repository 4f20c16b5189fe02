// A plain callback list, kept like a delegate: listeners run in subscription order, and the first
// one that throws ends the raise, leaving the failure to the raiser's caller to log.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/services/Listener.h"

namespace Kelvo {

template <typename... Args>
class CallbackList {
 public:
  using Call = Listener<Args...>;

  // The same listener added twice runs twice.
  void operator+=(Call call) {
    if (call) calls_.push_back(std::move(call));
  }

  // Removes the last equal listener, as a delegate does.
  void operator-=(const Call& call) {
    auto found = std::find(calls_.rbegin(), calls_.rend(), call);
    if (found != calls_.rend()) calls_.erase(std::next(found).base());
  }

  // Walks the list as it stood when the raise began: listeners may subscribe, unsubscribe or
  // destroy the owner meanwhile; their changes count from the next raise.
  void Invoke(Args... args) const {
    const std::vector<Call> snapshot = calls_;
    for (const Call& call : snapshot) call(args...);
  }

  explicit operator bool() const { return !calls_.empty(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace Kelvo
