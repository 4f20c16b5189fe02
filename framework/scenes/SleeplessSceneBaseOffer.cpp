/*
 * Sets the engine's screen-sleep timeout as a side effect of the offer queries: IsEmpty and
 * IsValid settle the cases that need no look at the target, and TryShow decides for each switch to
 * a different scene.
 */
#include "framework/scenes/SleeplessSceneBaseOffer.h"

#include "engine/core/Screen.h"

namespace Kelvo::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return false;
  SetSleepTimeout(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
  // Re-entering the current scene leaves the timeout as it was.
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
  return ScenesList().contains(target_scene);
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  engine::Screen::set_sleepTimeout(neverSleep ? engine::SleepTimeout::NeverSleep : kSleepSeconds);
}

}  // namespace Kelvo::SceneManagement
