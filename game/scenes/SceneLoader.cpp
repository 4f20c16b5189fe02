/*
 * Translates between the scene enumeration and the name-based base loader, adding the game's
 * advertising rules on the way. SwitchToScene writes the native-ad flag, refuses None and passes
 * the rest to the base, while SimulateTransition can add an interstitial. The queries go the other
 * way, from a scene's name to its enumeration value. The state is static, and an entry registered
 * with the engine's process state empties it.
 */
#include "game/scenes/SceneLoader.h"

#include "ads/ManagerGoogle.h"
#include "ads/core/NativeBannerAdLifecycle.h"
#include "ads/core/SmallBannerAdLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "framework/utils/Utils.h"
#include "publisher/ADS_Center.h"

namespace Kelvo {

CallbackList<Scenes, Scenes> SceneLoader::OnSceneLoaded;
SceneLoader::OnSceneLoadedDelegate SceneLoader::onSceneLoaded;

namespace {
// Made on first use, then reused.
std::optional<Listener<>> cachedAdAction;

// Static members are not rebuilt with a scene, so they are emptied here; listeners set before the
// reset would otherwise stay in place.
engine::ProcessState::Entry reset([] {
  SceneLoader::OnSceneLoaded = {};
  SceneLoader::onSceneLoaded = {};
  cachedAdAction.reset();
});
}  // namespace

void SceneLoader::SetNativeFlag(Scenes target) {
  // The bridge's scene-ad object is made by "InitScene"; a switch requested before it exists
  // is a set-up fault, reported rather than crashed on.
  if (!ADS_Center::Instance) {
    engine::Log::Error("SceneLoader: ADS_Center does not exist yet, so the native-ad flag is not set");
    return;
  }
  // Assigned both ways, so a switch to another scene also turns off a flag left on by the map.
  ADS_Center::Instance->isShowNative = target == Scenes::Map || target == Scenes::MainMenu;
}

std::shared_ptr<SceneManagement::TransitionHandler> SceneLoader::SwitchToScene(
    Scenes target_scene, SceneManagement::TransitionMethod transition_type, float fade_duration,
    engine::LoadSceneMode scene_load_mode) {
  if (target_scene == Scenes::Map || target_scene == Scenes::MainMenu)
    engine::Log::Debug(std::string(30, '-'));
  // Set before any check, so a refused request still writes it.
  SetNativeFlag(target_scene);
  // The caller gets null here instead of a handler, so the result must be checked before use.
  if (target_scene == Scenes::None) {
    engine::Log::Error("SceneLoader: Switch to None scene is impossible!");
    return nullptr;
  }
  return SceneLoaderBase::SwitchToScene(EnumName(target_scene), transition_type, fade_duration,
                                        scene_load_mode);
}

std::shared_ptr<SceneManagement::TransitionHandler> SceneLoader::SimulateTransition(
    Listener<> on_screen_obscured, bool show_ads, float override_duration) {
  // Stays an empty listener without show_ads; the base receives it either way.
  Listener<> adAction;
  if (show_ads) {
    if (!cachedAdAction) cachedAdAction = Listener<>([] { ManagerGoogle::ShowInterstitial(); });
    adAction = *cachedAdAction;
  }
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(adAction),
                                             override_duration);
}

Scenes SceneLoader::ParseScene(const std::string& name) {
  return Utils::ToEnum<Scenes>(name, Scenes::None);
}

Scenes SceneLoader::GetCurrentScene() { return ParseScene(GetCurrentSceneName()); }
Scenes SceneLoader::GetTargetScene() { return ParseScene(GetTargetSceneName()); }
void SceneLoader::SetTargetScene(Scenes scene) { SceneLoaderBase::SetTargetScene(EnumName(scene)); }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                         std::optional<ADS::AdSize> size) {
  // With no lifecycle the request is dropped, not stored for later.
  if (auto* lifecycle = ManagerGoogle::small_banner_lifecycle) lifecycle->OverrideSettings(visible, pos, size);
}

void SceneLoader::OverrideNativeSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                         std::optional<ADS::AdSize> size) {
  if (auto* lifecycle = ManagerGoogle::native_banner_lifecycle) lifecycle->OverrideSettings(visible, pos, size);
}

void SceneLoader::SceneLoadedReady(const engine::Scene& last, const engine::Scene& next) {
  // Scene names outside the enumeration arrive as None.
  if (onSceneLoaded) onSceneLoaded(ParseScene(last.name()), ParseScene(next.name()));
}

}  // namespace Kelvo
