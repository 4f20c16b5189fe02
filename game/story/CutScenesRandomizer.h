// Which story scene comes next, per game variant: each variant's three scenes in an order
// shuffled on its first request and then handed out round and round for the rest of the run.
#pragma once

#include "framework/scenes/Scenes.h"
#include "framework/utils/RandomList.h"

class CutScenesRandomizer {
 public:
  static Kelvo::Scenes GetNextSeaCutScene();
  static Kelvo::Scenes GetNextBeachCutScene();

  // The rotations as they stand, to look at; made on first use, afresh for each new player.
  static const Kelvo::Utility::RandomList<Kelvo::Scenes>& seaCutScenes();
  static const Kelvo::Utility::RandomList<Kelvo::Scenes>& beachCutScenes();
};
