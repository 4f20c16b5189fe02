// A scene switch through an empty scene: the current scene is unloaded before the offers are
// asked and the target loads.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/scenes/TransitionHandler.h"

namespace Kelvo::SceneManagement {

class TransitionViaEmpty : public TransitionHandler {
 public:
  explicit TransitionViaEmpty(float duration);

  // The scene being left, recorded once the screen is covered.
  std::string current_scene;

  // Covers the screen, then SceneFaded.
  void PrepareTransition() override;
  engine::Routine LoadAction() override;
  // OnScreenObscured, then LoadEmptyScene on the persistent host.
  void SceneFaded();
  // Unloads the current scene into a new empty scene "None", then asks the offers.
  engine::Routine LoadEmptyScene();

 private:
  static engine::Routine Unload(std::shared_ptr<TransitionViaEmpty> self);
  static engine::Routine Load(std::shared_ptr<TransitionViaEmpty> self);
  std::shared_ptr<TransitionViaEmpty> Self();
};

}  // namespace Kelvo::SceneManagement
