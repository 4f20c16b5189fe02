// The ordinary scene switch.
#include "framework/scenes/TransitionHandlerMain.h"

#include "framework/fade/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Kelvo::SceneManagement {

TransitionHandlerMain::TransitionHandlerMain(float duration, TransitionMethod transition_type,
                                             engine::LoadSceneMode scene_load_mode)
    : TransitionHandler(duration),
      transition_type(transition_type),
      scene_load_mode(scene_load_mode) {}

void TransitionHandlerMain::PrepareTransition() {
  // Without a fade nothing calls back later, so the fade receivers are told by hand and
  // ChangeScene runs at once. Load sends the matching "fully visible" event at its end.
  if (transition_type == TransitionMethod::None) {
    ServiceFade::CallEventBeganToGetDark();
    ChangeScene();
    return;
  }
  auto self = std::static_pointer_cast<TransitionHandlerMain>(shared_from_this());
  ServiceFade::FadeScreen(
      1, fade_in_duration, [self] { self->ChangeScene(); }, fade_color);
}

engine::Routine TransitionHandlerMain::LoadAction() {
  return Load(std::static_pointer_cast<TransitionHandlerMain>(shared_from_this()));
}

// Runs before the load step, while the scene being left is still active, because CheckAllOffers
// takes its name from the active scene.
void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers();
}

// Takes the handler as a shared_ptr so that the routine's frame keeps it alive across every
// suspension.
engine::Routine TransitionHandlerMain::Load(std::shared_ptr<TransitionHandlerMain> self) {
  const bool tween = self->transition_type == TransitionMethod::Tween;
  if (tween && self->visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Asked first: a nested run that ends at once would still cost the load a frame.
  if (self->handle_loadables && tween && SceneLoaderBase::IsResourcesAreWaiting())
    co_yield SceneLoaderBase::LoadResourcesAction();
  // The bar shows load progress plus 0.1, capped at 1: 0.5 reads as 0.6, and from 0.9 on it is
  // full.
  co_yield LoadTargetScene(self->scene_load_mode, 1, 0.1f);
  if (self->transition_type == TransitionMethod::None) {
    ServiceFade::CallEventBecameFullyVisible();
  } else {
    if (self->visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, self->fade_out_duration, nullptr, self->fade_color);
  }
  // The fade has only been started here; the switch counts as complete without waiting for it to
  // end.
  SceneLoaderBase::CompleteTransition();
}

}  // namespace Kelvo::SceneManagement
