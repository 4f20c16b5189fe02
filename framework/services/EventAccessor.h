// The public face of a service's static event: `Owner::OnX += listener` and `-= listener`, passed
// to the owner's own subscribe and unsubscribe steps (which may create or enable the service).
#pragma once

#include <utility>

#include "framework/services/Listener.h"

namespace Kelvo {

template <typename... Args>
class EventAccessor {
 public:
  using Call = Listener<Args...>;

  constexpr EventAccessor(void (*add)(Call), void (*remove)(const Call&))
      : add_(add), remove_(remove) {}

  void operator+=(Call call) const { add_(std::move(call)); }
  void operator-=(const Call& call) const { remove_(call); }

 private:
  void (*add_)(Call);
  void (*remove_)(const Call&);
};

}  // namespace Kelvo
