// A sea story scene: the host's ship sails into view, the pirates' cannon breaks the floating
// boxes while the host ducks, the camera visits the pirates, who jeer, and comes back to the
// host, who is sad, speaks and points the way into the sea duel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/pirate/PirateController.h"
#include "game/story/ScriptedStory.h"

class CutScene_3 : public ScriptedStory {
 public:
  float delay = 0;
  // The host's ship's long move; kept, never read.
  engine::TweenHandle twn;
  engine::Ref<engine::SkeletonAnimation> hippo;
  engine::Ref<engine::SkeletonAnimation> pirateSLT;
  engine::Ref<engine::SkeletonAnimation> hippoShip;
  engine::Ref<engine::SkeletonAnimation> pirateShip;
  engine::Ref<PirateController> pirate;
  engine::Ref<engine::Transform> Point_End_Move_Pirate;
  // The boxes the cannon fires at, in order; the script fires at three.
  std::vector<engine::Ref<engine::Transform>> needBreak;

  const std::vector<std::string> piratePhrase{"pr - 1", "pr - 2", "pr - 4", "pr - 5"};
  const std::vector<std::string> hippoPhrase{"hp - 8", "hp - 10", "hp - 21", "hp - 22", "hp - 31"};
  const std::vector<std::string> hippoPhraseUra{"hp - 25", "hp - 26"};

  // The main camera goes under `_parent`, keeping where it is, and slides sideways onto it in
  // 2 s; then the script goes on.
  void MoveToCamera(engine::Transform* _parent);

  // While enabled, each visibility event runs the next stage a second later.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // After "paw_gesture_forward" the host rests; the script does not wait for it.
  void OnCompleteAnimation(engine::TrackEntry& trackEntry);

 protected:
  void Step(int current) override;

 private:
  // The cannon fires at box `index`; a box the scene lacks is logged and the script goes on.
  void Fire(size_t index);
  void Duck();
  // A shot, and 1.8 s later the host ducks and the script goes on.
  void FireAndDuck(size_t index);
};
