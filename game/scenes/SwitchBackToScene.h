// Switches to its target scene on the back key, or when a scene button calls Action.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "framework/scenes/Scenes.h"
#include "framework/services/KeyListener.h"

namespace Kelvo::SceneManagement {

class SwitchBackToScene : public engine::Component {
 public:
  Scenes target_scene = Scenes::None;

  void OnEnable() override;
  void OnDisable() override;
  void ProcessKey(engine::KeyCode key);
  void Action();

 private:
  KeyListener::Handler listener_{this, &SwitchBackToScene::ProcessKey};
};

}  // namespace Kelvo::SceneManagement
