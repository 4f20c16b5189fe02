// The common base of offers that show a scene of their own instead of the requested one.
#pragma once

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/ISceneOffer.h"

namespace Kelvo::SceneManagement {

// Shown at most once per Interval of game time after the player left its scene, only with
// internet, only when leaving one of its listed scenes and, unless allowOnSameScene, never on a
// switch to the scene the player is in. Its scene continues to GetSuspendedSceneName().
class SceneOfferBase : public ISceneOffer {
 public:
  // Game time at which the player last left the offer's scene; the lowest float never holds
  // the first show back.
  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;

  int priority() override = 0;
  std::optional<std::string> OfferScene() override = 0;
  std::set<std::string> ScenesList() override = 0;
  bool IsValid() override;
  // True when the scene list is empty or the own scene is invalid.
  bool IsEmpty() override;
  // Some internet reachability and `current_scene` listed.
  virtual bool CanBeShown(const std::string& current_scene);
  // 120 seconds.
  virtual float Interval(const std::string& current_scene);
  // Redirects the switch to the own scene: ShownNoAds.
  virtual OfferReply OnShow(const std::string& current_scene);
  // Stamps the time of leaving the own scene: Skipped.
  virtual OfferReply OnClose();

  // The loader's current target.
  std::string target_scene() const;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool IsDelayShowPassed(const std::string& current_scene);
  // Missing, empty, "None", or not in the build.
  bool IsInvalidOfferScene(const std::optional<std::string>& scene_name);
  // Whether the engine can load the scene; in a debug build a missing scene is logged.
  bool SceneExistInBuild(const std::string& scene_name);
  static bool IsInvalidScenesList(const std::set<std::string>& scenes_list);
};

}  // namespace Kelvo::SceneManagement
