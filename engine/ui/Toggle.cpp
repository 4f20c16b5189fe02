// An on/off control: a click flips it, and in a group only one is on at a time.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::set_group(ToggleGroup* group) { JoinGroup(group, true); }

void Toggle::JoinGroup(ToggleGroup* group, bool remember) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  if (remember) group_ = group;
  if (!group || !isActiveAndEnabled()) return;
  group->RegisterToggle(this);
  if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  // A group that may not be all off keeps its last toggle on, and still reports it.
  ToggleGroup* group = group_.get();
  if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      isOn_ = true;
      group->NotifyToggleOn(this, notify);
    }
  }
  ShowMark();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) set_isOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup(group_.get(), false);
  ShowMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.get()) group->UnregisterToggle(this);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.get()) mark->rendererColor.a = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine
