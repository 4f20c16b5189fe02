// Shakes its button now and then while it can be pressed, to draw the child's eye to it; in the
// dig mode it is the Go that starts the hero's run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/cells/DigTurn.h"

class GoButton : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  // The dig mode's scene context; none in the duels, whose Go reaches their own controller.
  engine::Ref<DigContext> Context;

  // The hero's run in the dig mode running in Context.
  void Dig();
  void ShakeBtn();

  void Awake() override;
  void Start() override;
};
