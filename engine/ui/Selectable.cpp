// Base of the UI controls: whether it takes input and how it shows its state.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* go = gameObject(); go; go = go->ParentObject()) {
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    if (!group->interactable) return false;
    // This group's own switch has been tested by now, so a group that ignores its parents can
    // still block the control.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  ShowState();
}

// Clears the press even when the control is no longer interactable, or it would show pressed once
// interactable again.
void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ShowState();
}

void Selectable::OnEnable() { ShowState(); }

// A disabled component is sent no release, so a held press must be dropped here.
void Selectable::OnDisable() { pointerDown_ = false; }

void Selectable::Update() { ShowState(); }

void Selectable::ShowState() {
  Graphic* target = targetGraphic.get();
  if (transition != Transition::ColorTint || !target) return;
  Color c = !IsInteractable() ? colors.disabledColor
            : pointerDown_    ? colors.pressedColor
                              : colors.normalColor;
  float m = colors.colorMultiplier;
  // The multiplier scales alpha too: at 0.5, an alpha of 1 becomes 0.5.
  target->rendererColor = {c.r * m, c.g * m, c.b * m, c.a * m};
}

}  // namespace engine
