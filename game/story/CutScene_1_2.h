// The second sea story scene after the spyglass: the hero looks through the spyglass, cheers and
// points, the pirates' ship sails past, the hero runs over the deck and the hero's ship sets off
// after them into the sea duel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/story/ScriptedStory.h"

class CutScene_1_2 : public ScriptedStory {
 public:
  float delay = 0;
  engine::Ref<engine::GameObject> objCam;
  engine::Ref<engine::SkeletonAnimation> skeletonRuve;
  engine::Ref<engine::GameObject> objRuve;
  engine::Ref<engine::SkeletonAnimation> skeleton_RuveShip;
  engine::Ref<engine::SkeletonAnimation> pirateShip;
  engine::Ref<engine::Transform> Point_End_Move_Pirate;
  // Places on the hero's deck, beside the hero under the ship, so the hero runs with the ship.
  engine::Ref<engine::Transform> pointRuve_1;
  engine::Ref<engine::Transform> pointRuve_2;
  engine::Ref<engine::Transform> pointCam_1;
  engine::Ref<engine::Transform> pointCam_2;
  engine::Ref<engine::ParticleSystem> pfxWater_SheepIdle;
  engine::Ref<engine::ParticleSystem> pfxWater_SheepRun;

  const std::vector<std::string> piratePhrase{"pr - 1", "pr - 2", "pr - 4", "pr - 5"};
  const std::vector<std::string> hippoPhrase{"hp - 8", "hp - 10", "hp - 21", "hp - 22", "hp - 31"};

  void Start() override;
  // The hero's completions that move the script on: each end of "looking_into_the_pipe_stop",
  // "happy_win_1" and "Ruve_look_to_horizon", a loop's end included.
  void OnCompleteAnimation(engine::TrackEntry& trackEntry);

 protected:
  void Step(int current) override;

 private:
  // The hero runs to a place on its deck in 1 s, then says a word.
  void RunTo(const engine::Ref<engine::Transform>& point, std::function<void()> then);
};
