// Base of the click targets that honour their control's interactable state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace Kelvo {

class PointerClickBase : public engine::Component, public engine::IPointerClickHandler {
 public:
  // The control on the same object, taken when the component wakes; none for a bare target.
  engine::Ref<engine::Selectable> selectable;

  // A subclass that wakes on its own calls this first.
  void Awake() override;
  // Passes the click on to Click unless the control is there and not interactable.
  void OnPointerClick(const engine::PointerEventData& eventData) override;
  // Game code may call it directly, with an empty PointerEventData{} for no pointer.
  virtual void Click(const engine::PointerEventData& eventData) = 0;
};

}  // namespace Kelvo
