// The scene loader's state, switch requests, events and the splash at launch.
#include "framework/scenes/SceneLoaderBase.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "framework/ads/AdsInterop.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "framework/scenes/TransitionHandlerMain.h"
#include "framework/scenes/TransitionViaEmpty.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/SafeEvent.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo::SceneManagement {

namespace {
// Accepts a scene switch, keeps the one that is running and passes its events on. A request stores
// the target in the shared state and installs a handler; that handler's presence is the busy mark,
// which refuses further requests until CompleteTransition drops it. The target stays separate from
// the handler, so an offer can still redirect the switch. The event lists and the start scene live
// outside that state, so subscribing does not build it.
std::shared_ptr<SafeEvent<>> screenObscured;
CallbackList<float> load_progress;
std::string start_scene;

// Empties all three variables together, so that listeners and a start scene from one Player do not
// carry over into the next.
engine::ProcessState::Entry reset_events([] {
  screenObscured.reset();
  load_progress = {};
  start_scene.clear();
});

void SubscribeScreenObscured(Listener<> listener) { screenObscured = screenObscured + listener; }
void UnsubscribeScreenObscured(const Listener<>& listener) {
  screenObscured = screenObscured - listener;
}

void SubscribeLoadProgress(Listener<float> listener) { load_progress += std::move(listener); }
void UnsubscribeLoadProgress(const Listener<float>& listener) { load_progress -= listener; }

}  // namespace

const EventAccessor<> SceneLoaderBase::OnScreenObscured{&SubscribeScreenObscured,
                                                        &UnsubscribeScreenObscured};
const EventAccessor<float> SceneLoaderBase::OnLoadProgressChange{&SubscribeLoadProgress,
                                                                 &UnsubscribeLoadProgress};

// Built on first use, and again on the first use after a reset. Until a switch names another
// target, the settings' first scene stands as the target.
SceneLoaderBase::State& SceneLoaderBase::state() {
  static std::unique_ptr<State> made;
  static engine::ProcessState::Entry reset([] {
    // A load step abandoned with its Player still holds its handler, and the handler its handle.
    if (made && made->transition_handler) made->transition_handler->loadAction = {};
    made.reset();
  });
  if (!made) {
    made = std::make_unique<State>();
    made->_target_scene = first_scene();
  }
  return *made;
}

bool SceneLoaderBase::async_load() { return KelvoSettings::settings().async_load; }
const std::vector<std::string>& SceneLoaderBase::splash_scenes() {
  return KelvoSettings::settings().splash_scenes;
}
const std::string& SceneLoaderBase::first_scene() {
  return KelvoSettings::settings().first_scene_name;
}
float SceneLoaderBase::splash_duration() { return KelvoSettings::settings().splash_duration; }
float SceneLoaderBase::transition_duration() {
  return KelvoSettings::settings().transition_duration;
}
TransitionMethod SceneLoaderBase::transition_method() {
  return KelvoSettings::settings().transition_method;
}

void SceneLoaderBase::LogBusy() {
  engine::Log::Error(
      "SceneLoader: There is still a transition to the scene, so the next transition is "
      "impossible!");
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(
    const std::string& target_scene, TransitionMethod transition_type, float fade_duration,
    engine::LoadSceneMode scene_load_mode) {
  State& s = state();
  // The busy test comes before the target is touched, so a refused request cannot divert the
  // running switch. The caller gets a non-null handler either way, which alone does not tell
  // whether its own request was accepted.
  if (s.transition_handler) {
    LogBusy();
    return s.transition_handler;
  }
  if (target_scene.empty() || target_scene == none_scene) {
    engine::Log::Error("SceneLoader: Switch to Null scene is impossible!");
    return nullptr;
  }
  // Kept in the shared state, where SetTargetScene can replace it during the offer walk.
  s._target_scene = target_scene;
  // The method is settled here, while a negative fade_duration goes to the handler unchanged.
  if (transition_type == TransitionMethod::Default) transition_type = transition_method();
  s.transition_handler =
      std::make_shared<TransitionHandlerMain>(fade_duration, transition_type, scene_load_mode);
  return s.transition_handler;
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(
    const std::string& target_scene) {
  State& s = state();
  if (s.transition_handler) {
    LogBusy();
    return s.transition_handler;
  }
  if (target_scene.empty()) {
    engine::Log::Error("SceneLoader: Switch to Null scene is impossible!");
    return nullptr;
  }
  s._target_scene = target_scene;
  s.transition_handler = std::make_shared<TransitionViaEmpty>(transition_duration());
  return s.transition_handler;
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(
    Listener<> on_screen_obscured, Listener<> show_ads, float override_duration) {
  auto handler = std::make_shared<SimulationTransitionHandler>(override_duration);
  handler->screen_changed = std::move(on_screen_obscured);
  handler->show_ads = std::move(show_ads);
  handler->visible_loading_ui = false;
  handler->fade_color = engine::Color::black();
  // If a switch is already running, its handler is returned and the one configured above is
  // dropped with both listeners, so a non-null result does not promise that on_screen_obscured
  // will be called.
  return ApplyTransition(handler);
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::ApplyTransition(
    std::shared_ptr<TransitionHandler> handler) {
  State& s = state();
  if (s.transition_handler) {
    LogBusy();
    return s.transition_handler;
  }
  s.transition_handler = std::move(handler);
  return s.transition_handler;
}

bool SceneLoaderBase::IsLoadingLevel() { return state().transition_handler != nullptr; }

std::shared_ptr<TransitionHandler> SceneLoaderBase::GetTransitionHandler() {
  return state().transition_handler;
}

std::string SceneLoaderBase::GetTargetSceneName() { return state()._target_scene; }

void SceneLoaderBase::SetTargetScene(const std::string& scene) { state()._target_scene = scene; }

std::optional<std::string> SceneLoaderBase::GetSuspendedSceneName() {
  return state().suspended_scene;
}

std::string SceneLoaderBase::GetPreviousSceneName() { return state().previous_scene; }

std::string SceneLoaderBase::GetCurrentSceneName() {
  return engine::SceneManager::GetActiveScene()->name();
}

std::string SceneLoaderBase::GetStringCurrentScene() { return GetCurrentSceneName(); }

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (Utils::EqualsIgnoreCase(active->name(), scene_name)) return true;
  // With "InitScene" active at build index 0, both "initscene" and "none" give true; with a scene
  // at index 3 active, "none" gives false.
  return active->buildIndex() == 0 && Utils::EqualsIgnoreCase(scene_name, none_scene);
}

bool SceneLoaderBase::IsSceneLoaded(const std::string&) { return false; }

void SceneLoaderBase::ScreenObscured() {
  // The pointer is null until the first subscription and again after a reset; the second test asks
  // the event itself.
  if (screenObscured && *screenObscured) screenObscured->Invoke();
}

// A throwing listener is logged here, so a failing progress view cannot break off the load that
// reports to it.
void SceneLoaderBase::ChangeLoadProgress(float percent) {
  try {
    load_progress.Invoke(percent);
  } catch (...) {
    Utils::LogCurrentException("SceneLoader: OnLoadProgressChange Error:");
  }
}

// Dropping the handler ends the busy state: the next request is accepted, and a splash sequence
// waiting on IsLoadingLevel goes on.
void SceneLoaderBase::CompleteTransition() { state().transition_handler.reset(); }

void SceneLoaderBase::ContinueSwitchSceneAfterAd() {
  // The local copy keeps the handler alive through the call, even if the call leads to
  // CompleteTransition and the state lets go of it.
  if (const std::shared_ptr<TransitionHandler> running = state().transition_handler)
    running->ContinueSwitchSceneAfterAd();
}

void SceneLoaderBase::LoadSplash() { CoroutineHandler::Start(SplashSequence(), false); }

void SceneLoaderBase::SetStartScene(const std::string& scene) { start_scene = scene; }

engine::Routine SceneLoaderBase::SplashSequence() {
  co_yield engine::WaitForEndOfFrame();
  // A start scene replaces the whole chain, including the final switch to the settings' first
  // scene.
  if (!start_scene.empty()) {
    SwitchToScene(start_scene, TransitionMethod::Default, -1, engine::LoadSceneMode::Single);
    co_return;
  }
  // Copied: the settings record may be replaced while the sequence runs.
  const std::vector<std::string> scenes = splash_scenes();
  for (const std::string& scene : scenes) {
    // A slow switch would get the next request refused, and the splash stop there.
    if (IsLoadingLevel()) co_yield engine::WaitWhile(&SceneLoaderBase::IsLoadingLevel);
    SwitchToScene(scene, TransitionMethod::Default, -1, engine::LoadSceneMode::Single);
    // Counted from the request, not from the end of the switch. With scenes A and B and a duration
    // of 2, A is requested at 0, B at about 2 and the first scene at about 4, each later if the
    // switch before it is still running.
    co_yield engine::WaitForSeconds(splash_duration());
  }
  // The last splash switch may outlast its duration; without this wait the request for the first
  // scene would be refused and the launch would stay on the splash.
  if (IsLoadingLevel()) co_yield engine::WaitWhile(&SceneLoaderBase::IsLoadingLevel);
  SwitchToScene(first_scene(), TransitionMethod::Default, -1, engine::LoadSceneMode::Single);
}

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done("Kelvo.SceneManagement.SceneLoaderBase");
  // Either kind of ad resumes the switch through the same call. Both subscriptions come before the
  // scene test below, because switches need them whichever scene the run began in.
  ADS::AdsInterop::OnInterstitialClosed += &SceneLoaderBase::ContinueSwitchSceneAfterAd;
  ADS::AdsInterop::OnRewardedClosed += &SceneLoaderBase::ContinueSwitchSceneAfterAd;
  if (GetCurrentSceneName() != zero_scene) return;
  engine::Display::ClearColorBuffer(engine::Color::black());
  LoadSplash();
}

}  // namespace Kelvo::SceneManagement
