// Shakes its object now and then, so a child's eye goes to the button.
#pragma once

#include "engine/core/Component.h"

class ShakeBtn : public engine::Component {
 public:
  void Shake();

  void Awake() override;
  void Start() override;
};
