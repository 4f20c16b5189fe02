// Routes input to the UI; the first one enabled is the current one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class EventSystem : public Component {
 public:
  // None while no event system is enabled.
  static EventSystem* current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
