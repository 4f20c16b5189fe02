// The input module that feeds keys and the pointer to the event system; force-active keeps it
// working without a focused window.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class StandaloneInputModule : public Component {
 public:
  bool forceModuleActive = false;
};

}  // namespace engine
