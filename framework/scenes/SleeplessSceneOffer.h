// The screen-sleep offer of this game: the screen never sleeps in the story scenes, where a
// child watches without touching.
#pragma once

#include <set>
#include <string>

#include "framework/scenes/SleeplessSceneBaseOffer.h"

namespace Kelvo::SceneManagement {

// Carries the registration mark (MarkOffer), so the scene loader registers it by itself.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  static constexpr const char* full_name = "Kelvo.SceneManagement.SleeplessSceneOffer";

  SleeplessSceneOffer();
  std::set<std::string> ScenesList() override { return slepless_scenes; }
  // Marks the class for the offer registry; once per Player, before the registry's first use.
  static void MarkOffer();

  std::set<std::string> slepless_scenes;
};

}  // namespace Kelvo::SceneManagement
