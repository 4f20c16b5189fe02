// Keeps at most one of its toggles on.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Over a copy: a listener of a toggle turned off may join or leave the group.
  auto toggles = toggles_;
  for (const Ref<Toggle>& other : toggles) {
    if (!other || other == toggle) continue;
    if (notify)
      other->set_isOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::Start() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  auto first =
      std::find_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return bool(t); });
  if (first != toggles_.end()) (*first)->set_isOn(true);
}

}  // namespace engine
