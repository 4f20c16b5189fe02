// The screen-sleep offer's base: a scene offer that never takes a switch over and, as it is
// asked, sets the screen-sleep timeout for the scene being entered: never sleep in its scenes,
// a minute without touches elsewhere.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "framework/scenes/ISceneOffer.h"

namespace Kelvo::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int kSleepSeconds = 60;

  // Never sleep everywhere when IsNeverSleepScreen holds; the offer is then not registered.
  bool IsEmpty() override;
  // Without scenes the timeout is a minute and the offer leaves the registry.
  bool IsValid() override;
  // Before the preload offers (40).
  int priority() override { return 80; }
  // Skipped always; a switch to another scene sets the timeout by the target.
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  virtual bool IsNeverSleepScreen() { return false; }
  // Whether the target is one of the never-sleep scenes (exact name).
  virtual bool IsNotSleep(const std::string& target_scene);

  // Never sleep, or sleep after kSleepSeconds without touches.
  static void SetSleepTimeout(bool neverSleep);
};

}  // namespace Kelvo::SceneManagement
