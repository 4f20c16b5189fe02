// The ordinary scene switch: cover, offers, preloads, load, uncover.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "framework/scenes/TransitionHandler.h"
#include "framework/scenes/TransitionMethod.h"

namespace Kelvo::SceneManagement {

class TransitionHandlerMain final : public TransitionHandler {
 public:
  TransitionHandlerMain(float duration, TransitionMethod transition_type,
                        engine::LoadSceneMode scene_load_mode);

  TransitionMethod transition_type;
  engine::LoadSceneMode scene_load_mode;

  // Covers the screen (type None: only tells the fade receivers), then ChangeScene.
  void PrepareTransition() override;
  engine::Routine LoadAction() override;
  // The screen is covered: OnScreenObscured, then the offer walk, which starts the load step
  // unless an offer shows an ad.
  void ChangeScene();

 private:
  static engine::Routine Load(std::shared_ptr<TransitionHandlerMain> self);
};

}  // namespace Kelvo::SceneManagement
