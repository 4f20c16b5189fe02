// The sea duel's rival: throws its own die, marks as many boxes as it got shovels, picked at
// random among the markable ones, and has its cannon fire at them; its talking portrait moves
// while it speaks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/pirate/DuelPirate.h"

class Pirate3 : public DuelPirate<LevelBuilder3> {
 public:
  // The pirate's ship cannon, which fires at every marked box and ends the pirate's turn.
  engine::Ref<Cannon> CannonPirate;
  // The talking portrait.
  engine::Ref<engine::SkeletonAnimation> skeletonNewPirate;
  // The portrait's talking animations; the last one is never picked for a line.
  std::vector<std::string> animStates = {"active_talk_1", "active_talk_2", "active_talk_3",
                                         "active_talk_4", "contorts_face_ruvo"};

  // Starts the pirate's turn.
  void Dig();
  // Marks its boxes and fires at them.
  void StartDig();

  void Awake() override;

 private:
  // A line numbered from `from` to `to` with the portrait talking until it ends.
  void Say(int from, int to);
};
