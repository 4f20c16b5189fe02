// The game's scene facade: switches by scene enumeration and tells the publisher bridge whether
// the coming scene may show the big native panel.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/SceneManager.h"
#include "framework/ads/AdPosition.h"
#include "framework/ads/AdSize.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "framework/services/Listener.h"
#include "framework/widgets/CallbackList.h"

namespace Kelvo {

class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using OnSceneLoadedDelegate = Listener<Scenes, Scenes>;
  // Nothing connects these to the engine's scene changes; they are kept for game code that may.
  static CallbackList<Scenes, Scenes> OnSceneLoaded;
  static OnSceneLoadedDelegate onSceneLoaded;

  // The game calls it with (Default, -1, single), and with (Tween, 0.25, single) for GameOver.
  static std::shared_ptr<SceneManagement::TransitionHandler> SwitchToScene(
      Scenes target_scene,
      SceneManagement::TransitionMethod transition_type = SceneManagement::TransitionMethod::Default,
      float fade_duration = -1,
      engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
  // With show_ads, the ads facade's interstitial runs while the screen is covered; the facade
  // always answers with a close, so the simulated switch always resumes.
  static std::shared_ptr<SceneManagement::TransitionHandler> SimulateTransition(
      Listener<> on_screen_obscured, bool show_ads, float override_duration);

  static Scenes GetCurrentScene();
  static Scenes GetTargetScene();
  static void SetTargetScene(Scenes scene);
  static void OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                     std::optional<ADS::AdSize> size);
  static void OverrideNativeSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                     std::optional<ADS::AdSize> size);
  static void SceneLoadedReady(const engine::Scene& last, const engine::Scene& next);

  // A scene name as a member, case ignored; None when it names none.
  static Scenes ParseScene(const std::string& name);
  // Writes the publisher bridge's native-panel flag: on for the map and the main menu.
  static void SetNativeFlag(Scenes target);
};

}  // namespace Kelvo
