// A blocking layer that tells whether it is up, and that a tap reached it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class CanvasBlocker : public engine::Component, public engine::IPointerClickHandler {
 public:
  // True while an enabled blocker is up.
  static const EventAccessor<bool> OnCanvasLocked;
  static const EventAccessor<> OnClick;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
