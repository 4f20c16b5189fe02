// The button handler's waking.
#include "framework/widgets/ButtonClickHandler.h"

#include <cassert>

#include "engine/render/Animator.h"
#include "framework/widgets/RectTransformUtils.h"

namespace Kelvo {

void ButtonClickHandler::Awake() {
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  button = GetComponent<engine::Button>();
  assert(rectTransform && button && "a button handler sits on a UI object with a button");
  // The button may outlive this handler; a late click then does nothing.
  button->onClick.Subscribe([self = engine::Ref<ButtonClickHandler>(this)] {
    if (self) self->OnButtonClick();
  });
  // Press animations run on while the game is paused.
  if (auto* animator = GetComponent<engine::Animator>())
    animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
  if (center_pivot) RectTransformUtils::CenterPivot(rectTransform.get());
}

}  // namespace Kelvo
