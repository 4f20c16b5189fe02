// The beach story scene "CutScene_5": the pirate captain runs along the shore and throws a chest
// into the water, runs back, and from the ship fires the cannon at a rock, which explodes; then
// the captain calls out and the beach duel begins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/story/ScriptedStory.h"

class CutScene_5 : public ScriptedStory {
 public:
  float delay = 0;
  // The captain on the shore and the captain on the ship.
  engine::Ref<engine::SkeletonAnimation> skeleton_pirateCapIsland;
  engine::Ref<engine::SkeletonAnimation> skeleton_pirateCapSheep;
  engine::Ref<engine::Animator> animRockExplode;
  // The camera's rig.
  engine::Ref<engine::GameObject> objCam;
  // The cannonball, inactive until the shot.
  engine::Ref<engine::GameObject> objCore;
  engine::Ref<engine::Transform> pointCap_1;
  engine::Ref<engine::Transform> pointCap_2;
  engine::Ref<engine::Transform> pointCam_1;
  engine::Ref<engine::Transform> pointCam_2;
  engine::Ref<engine::Transform> pointCam_3;
  engine::Ref<engine::Transform> pointCore_1;
  engine::Ref<engine::ParticleSystem> pfx_CannonShot;
  engine::Ref<engine::ParticleSystem> pfx_WaterSplash;

  const std::vector<std::string> piratePhrase{"pr - 16", "pr - 17", "pr - 18"};

  // Both captains' completions are heard from now on; their other notifications mean nothing
  // to this scene.
  void StartEvent2();
  // The end of "Enot_Lowers_torch_on_gun", on either captain, fires the cannon.
  void State_Complete(engine::TrackEntry& trackEntry);

  void Start() override;

 protected:
  void Step(int current) override;

 private:
  engine::Routine Begin();
  void RunningSand();
  void StopRunningSand();
};
