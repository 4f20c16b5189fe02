// Base of the button handlers: the button of the same object calls OnButtonClick, and an
// animator of the object runs on real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

class ButtonClickHandler : public engine::Component {
 public:
  // Centres the pivot on waking, so that scaling and press animations act about the centre.
  bool center_pivot = true;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> rectTransform;

  // Takes the button and rectangle of its object, which must have both. A subclass that wakes
  // on its own calls this first.
  void Awake() override;
  virtual void OnButtonClick() = 0;
};

}  // namespace Kelvo
