// A click target that hands each click to its listeners.
#pragma once

#include "engine/ui/PointerEventData.h"
#include "framework/services/Listener.h"
#include "framework/widgets/CallbackList.h"
#include "framework/widgets/PointerClickBase.h"

namespace Kelvo {

class PointerClickHandler : public PointerClickBase {
 public:
  using ClickCall = Listener<const engine::PointerEventData&>;

  // Subscribe with `click += call`, unsubscribe with `click -= call`.
  CallbackList<const engine::PointerEventData&> click;

  // Subscribes `call` and returns this handler, so that subscriptions chain.
  PointerClickHandler* OnClick(ClickCall call);

  void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
