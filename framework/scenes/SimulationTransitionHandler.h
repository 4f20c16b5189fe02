// A simulated scene switch: covers and uncovers the screen in black around a caller's action,
// optionally with an ad in between, without loading a scene.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "framework/scenes/TransitionHandler.h"
#include "framework/services/Listener.h"

namespace Kelvo::SceneManagement {

class SimulationTransitionHandler final : public TransitionHandler {
 public:
  explicit SimulationTransitionHandler(float duration);

  // Shows an ad; the switch then waits for an ad-closed notification.
  Listener<> show_ads;
  // Called once the fade back has started.
  Listener<> screen_changed;

  // Covers the screen in black, then ScreenGotObscured.
  void PrepareTransition() override;
  engine::Routine LoadAction() override;
  // OnScreenObscured, then the ad when given, else the load step at once.
  void ScreenGotObscured();

 private:
  static engine::Routine Load(std::shared_ptr<SimulationTransitionHandler> self);
};

}  // namespace Kelvo::SceneManagement
