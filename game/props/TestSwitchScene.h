// A test aid: leaves for its target scene as soon as it starts.
#pragma once

#include "engine/core/Component.h"
#include "framework/scenes/Scenes.h"

class TestSwitchScene : public engine::Component {
 public:
  Kelvo::Scenes target = Kelvo::Scenes::None;

  void Start() override;
};
