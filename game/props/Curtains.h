// Stage curtains that open as their scene starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class Curtains : public engine::Component {
 public:
  engine::Ref<engine::Animator> Animatorchik;

  void Start() override;
};
