// Plays the settings' click sound on every pointer click on its object, through the listener
// pause, with a short vibration.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace Kelvo {

class ButtonClickSound : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
