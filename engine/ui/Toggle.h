// An on/off control: a click flips it, its mark graphic shows while it is on, and in a group
// only one is on at a time.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Raised with the state after every set through `set_isOn` or a click.
  Event<bool> onValueChanged;
  // The mark, shown while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  // Joins the group; an on toggle joining turns the group's others off.
  void set_group(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  // Registers with `group` while enabled; the remembered group is kept when `remember` is off.
  void JoinGroup(ToggleGroup* group, bool remember);
  void ShowMark();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
