// A sea story scene: the host's ship sails into view, the host cheers, the pirates' ship races
// past with the pirate calling out, the host is sad, then points the way into the sea duel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/story/ScriptedStory.h"

class CutScene_2 : public ScriptedStory {
 public:
  float delay = 0;
  // The host's ship's long move; kept, never read.
  engine::TweenHandle twn;
  // The talking figure: the host on its ship.
  engine::Ref<engine::SkeletonAnimation> skeleton_Ruve;
  engine::Ref<engine::SkeletonAnimation> skeleton_Pirate;
  engine::Ref<engine::SkeletonAnimation> hippoShip;
  engine::Ref<engine::SkeletonAnimation> pirateShip;
  engine::Ref<engine::Transform> Point_End_Move_Pirate;

  const std::vector<std::string> piratePhrase{"pr - 1", "pr - 2", "pr - 4", "pr - 5"};
  const std::vector<std::string> hippoPhrase{"hp - 8", "hp - 10", "hp - 21", "hp - 22", "hp - 31"};
  const std::vector<std::string> hippoPhraseUra{"hp - 25", "hp - 26"};

  // While enabled, each visibility event runs the next stage a second later.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // After "sad" the host talks and the script goes on; after "paw_gesture_forward" it rests
  // and the script goes on a second later.
  void OnCompleteAnimation(engine::TrackEntry& trackEntry);

 protected:
  void Step(int current) override;
};
