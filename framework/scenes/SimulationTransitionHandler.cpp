// The simulated scene switch.
#include "framework/scenes/SimulationTransitionHandler.h"

#include "engine/core/Math.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/utils/Utils.h"

namespace Kelvo::SceneManagement {

SimulationTransitionHandler::SimulationTransitionHandler(float duration)
    : TransitionHandler(duration) {}

// Must run on a handler owned by a shared_ptr, or shared_from_this throws. The callback holds its
// own reference, so the handler lives until the screen is covered.
void SimulationTransitionHandler::PrepareTransition() {
  auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
  ServiceFade::FadeScreen(
      1, fade_in_duration, [self] { self->ScreenGotObscured(); }, fade_color);
}

engine::Routine SimulationTransitionHandler::LoadAction() {
  return Load(std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this()));
}

// Unlike the ordinary switch, this asks no offers and records no previous scene.
void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  if (show_ads)
    show_ads();
  else
    ContinueSwitchSceneAfterAd();
}

engine::Routine SimulationTransitionHandler::Load(
    std::shared_ptr<SimulationTransitionHandler> self) {
  // Remembered before the preloads run, so that the loading widgets are hidden exactly when they
  // were shown.
  const bool shown = self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting();
  if (shown) {
    if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_yield SceneLoaderBase::LoadResourcesAction();
  }
  // Completing may drop the loader's hold on the handler; the `self` parameter keeps the fields
  // read below alive.
  SceneLoaderBase::CompleteTransition();
  if (shown && self->visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, self->fade_out_duration, nullptr, self->fade_color);
  if (!self->screen_changed) co_return;
  // An exception from the listener is logged here and does not leave the routine.
  try {
    self->screen_changed();
  } catch (...) {
    Utils::LogCurrentException("SceneLoader: OnScreenChanged Error:");
  }
}

}  // namespace Kelvo::SceneManagement
