// Base of the toggle handlers: the toggle of the same object calls OnValueChanged, and an
// animator of the object runs on real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Kelvo {

class ToggleButton : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::RectTransform> rectTransform;
  // Centres the pivot on waking, so that scaling and press animations act about the centre.
  bool center_pivot = true;

  // Takes the toggle and rectangle of its object, which must have both. A subclass that wakes
  // on its own calls this first.
  void Awake() override;
  virtual void OnValueChanged(bool val) = 0;

  // Sets the toggle's state; OnValueChanged follows only when the state changes.
  void SetToggle(bool param);
};

}  // namespace Kelvo
