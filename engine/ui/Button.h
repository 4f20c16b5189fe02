// A control that runs its click listeners, in order, when a pointer clicks it while it is
// interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
