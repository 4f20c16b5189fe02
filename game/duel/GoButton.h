// Shakes its button now and then while it can be pressed, to draw the child's eye to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class GoButton : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;

  void ShakeBtn();

  void Awake() override;
  void Start() override;
};
