// The parts common to every kind of scene switch.
#include "framework/scenes/TransitionHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"

namespace Kelvo::SceneManagement {

TransitionHandler::TransitionHandler(float duration) {
  if (duration < 0) duration = SceneLoaderBase::transition_duration();
  fade_out_duration = fade_in_duration = duration;
  // A handler refused by ApplyTransition must not fade or complete the switch that runs.
  NextFrameCall::Add([this, handler_alive = std::weak_ptr<bool>(alive)] {
    if (handler_alive.expired()) return;
    const std::shared_ptr<TransitionHandler> running = SceneLoaderBase::GetTransitionHandler();
    if (running.get() == this) running->PrepareTransition();
  });
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::CheckAllOffers() {
  const std::string scene = engine::SceneManager::GetActiveScene()->name();
  SceneLoaderBase::CheckAllOffers(scene);
  SceneLoaderBase::TrySetPreviousSceneName(scene);
}

void TransitionHandler::ContinueSwitchSceneAfterAd() {
  if (!need_start_load) return;
  need_start_load = false;
  // The step may complete the switch before Start returns, dropping the loader's hold.
  const auto self = shared_from_this();
  loadAction = CoroutineHandler::Start(LoadAction(), false);
}

engine::Routine TransitionHandler::LoadTargetScene(engine::LoadSceneMode mode, float progress_scale,
                                                   float progress_offset) {
  std::string target = SceneLoaderBase::GetTargetSceneName();
  bool loading = true;
  if (SceneLoaderBase::async_load()) {
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(target, mode);
    if (!operation) {
      operation = engine::SceneManager::LoadSceneAsync(SceneLoaderBase::first_scene(), mode);
      if (operation) target = SceneLoaderBase::first_scene();
    }
    loading = operation != nullptr;
    while (operation && !operation->isDone()) {
      SceneLoaderBase::ChangeLoadProgress(
          std::min(operation->progress() * progress_scale + progress_offset, 1.0f));
      co_yield engine::NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
  } else {
    SceneLoaderBase::ChangeLoadProgress(1);
    // Checked first: the engine would only log the refusal, and the wait below never end.
    loading = engine::SceneManager::CanLoad(target);
    if (loading) engine::SceneManager::LoadScene(target, mode);
  }
  if (!loading) {
    // Waiting for a scene that never comes would keep the screen covered and refuse every
    // later switch.
    engine::Log::Error("SceneLoader: Scene " + target + " cannot be loaded; staying in " +
                       SceneLoaderBase::GetCurrentSceneName());
    co_return;
  }
  while (!SceneLoaderBase::IsSceneActive(target)) co_yield engine::NextFrame();
}

}  // namespace Kelvo::SceneManagement
