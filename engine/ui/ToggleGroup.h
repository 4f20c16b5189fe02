// Keeps at most one of its toggles on; without allowSwitchOff, exactly one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // Turns every other toggle of the group off, notifying them when `notify` is set.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);

  // A group that may not be all off starts with its first toggle on.
  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
