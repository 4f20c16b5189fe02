// The beach story scene in the pirates' swamp: a pirate speaks its opening line, does its show,
// and with its closing line leaves through the scene's go-to-scene button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "game/scenes/GoToSceneButton.h"

class PirateSwamp : public engine::Component {
 public:
  engine::Ref<Kelvo::SceneManagement::GoToSceneButton> GTSB;
  engine::Ref<engine::Animator> animator;

  // The closing line "pr - 17", then Go once it is said. Called by the end of the pirate's show.
  void Finish();
  // Clicks GTSB in code: the switch to the button's target.
  void Go();

  // Finish and Go are called by name.
  void Awake() override;
  // "pr - 16" or "pr - 18" with equal chance on the PIRATE group; at its end the pirate stops
  // talking.
  void Start() override;
};
