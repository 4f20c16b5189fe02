// A control that runs its click listeners when clicked while interactable.
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
