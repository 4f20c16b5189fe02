// The switch through an empty scene.
#include "framework/scenes/TransitionViaEmpty.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"

namespace Kelvo::SceneManagement {

TransitionViaEmpty::TransitionViaEmpty(float duration) : TransitionHandler(duration) {}

void TransitionViaEmpty::PrepareTransition() {
  ServiceFade::FadeScreen(
      1, fade_in_duration, [self = Self()] { self->SceneFaded(); }, fade_color);
}

engine::Routine TransitionViaEmpty::LoadAction() { return Load(Self()); }

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  // The routine must run on a host that outlives the scene, since it unloads the very scene that
  // is being left.
  CoroutineHandler::Start(LoadEmptyScene(), false);
}

engine::Routine TransitionViaEmpty::LoadEmptyScene() { return Unload(Self()); }

engine::Routine TransitionViaEmpty::Unload(std::shared_ptr<TransitionViaEmpty> self) {
  if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Stored before the unload, because the offers and the previous-scene record need this name
  // after the scene is gone.
  self->current_scene = engine::SceneManager::GetActiveScene()->name();
  // Created before the unload so that a scene remains once the old one is gone.
  engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
  const std::shared_ptr<engine::AsyncOperation> unload =
      engine::SceneManager::UnloadSceneAsync(self->current_scene);
  // A null operation skips the wait, and the offers are asked straight away.
  while (unload && !unload->isDone()) {
    // Unloading fills the lower half of the bar: progress 0.8 reads as 0.4.
    SceneLoaderBase::ChangeLoadProgress(unload->progress() * 0.5f);
    co_yield engine::NextFrame();
  }
  // The ad is shown over the empty scene.
  if (SceneLoaderBase::CheckAllOffers(self->current_scene) == OfferReply::ShowWithAds)
    ServiceFade::SetAlpha(0);
  // The base CheckAllOffers is not used here, as it would read the name of whichever scene is
  // active now.
  SceneLoaderBase::TrySetPreviousSceneName(self->current_scene);
}

engine::Routine TransitionViaEmpty::Load(std::shared_ptr<TransitionViaEmpty> self) {
  // Covers the screen again, as Unload makes the cover transparent when an ad is shown.
  ServiceFade::SetAlpha(1);
  // Asked first: a nested run that ends at once would still cost the load a frame.
  if (self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting())
    co_yield SceneLoaderBase::LoadResourcesAction();
  // Continues the bar from 0.6: load progress 0.4 reads as 0.8, and from 0.8 on it is full.
  co_yield LoadTargetScene(engine::LoadSceneMode::Single, 0.5f, 0.6f);
  if (self->visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, self->fade_out_duration, nullptr);
  SceneLoaderBase::CompleteTransition();
}

std::shared_ptr<TransitionViaEmpty> TransitionViaEmpty::Self() {
  return std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
}

}  // namespace Kelvo::SceneManagement
