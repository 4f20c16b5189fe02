// The toggle handler's waking and state.
#include "framework/widgets/ToggleButton.h"

#include <cassert>

#include "engine/render/Animator.h"
#include "framework/widgets/RectTransformUtils.h"

namespace Kelvo {

void ToggleButton::Awake() {
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  toggle = GetComponent<engine::Toggle>();
  assert(rectTransform && toggle && "a toggle handler sits on a UI object with a toggle");
  // The toggle may outlive this handler; a late change then does nothing.
  toggle->onValueChanged.Subscribe([self = engine::Ref<ToggleButton>(this)](bool val) {
    if (self) self->OnValueChanged(val);
  });
  // Press animations run on while the game is paused.
  if (auto* animator = GetComponent<engine::Animator>())
    animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
  if (center_pivot) RectTransformUtils::CenterPivot(rectTransform.get());
}

void ToggleButton::SetToggle(bool param) { toggle->set_isOn(param); }

}  // namespace Kelvo
