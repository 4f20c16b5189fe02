// One running scene switch: its fades, switches and load step.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace Kelvo::SceneManagement {

// Always owned by a std::shared_ptr. The constructor posts PrepareTransition to the next frame,
// so the maker may still change the public fields until then; the preparation runs only if
// the handler is by then the loader's running switch.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  // A negative duration takes the settings' transition_duration, for both fades.
  explicit TransitionHandler(float duration);
  virtual ~TransitionHandler() = default;
  TransitionHandler(const TransitionHandler&) = delete;
  TransitionHandler& operator=(const TransitionHandler&) = delete;

  // Of the fade back to a visible screen.
  float fade_out_duration;
  // Of the fade to an opaque cover.
  float fade_in_duration;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  // Fully transparent black stands for the fade screen's own colour.
  engine::Color fade_color = engine::Color::clear();
  bool need_start_load = true;
  engine::Coroutine loadAction;

  virtual void PrepareTransition() = 0;
  virtual engine::Routine LoadAction() = 0;

  // The loader's ScreenObscured when allow_screen_obscured_event.
  void ScreenObscured();
  // The offer walk over the active scene, then the previous scene's record.
  void CheckAllOffers();
  // Starts LoadAction on the persistent host, at most once per handler.
  void ContinueSwitchSceneAfterAd();

 protected:
  // Loads the loader's target in `mode` (asynchronously, falling back to the first scene, when
  // the settings say so), reporting min(progress_scale x load progress + progress_offset, 1) each
  // frame of an asynchronous load and 1 at its end, then waits until the target is active. A
  // target that cannot be loaded at all is logged and the current scene stays.
  static engine::Routine LoadTargetScene(engine::LoadSceneMode mode, float progress_scale,
                                         float progress_offset);

 private:
  // Lets the posted preparation tell whether the handler still exists.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Kelvo::SceneManagement
