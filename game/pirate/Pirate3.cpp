/*
 * Runs the sea pirate's turn: Dig throws the die and schedules StartDig, which marks boxes and
 * fires the cannon. Both speak through Say, which keeps the portrait moving for the length of the
 * line.
 */
#include "game/pirate/Pirate3.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/dice/Dice3.h"
#include "game/dice/ThrowDie.h"
#include "game/pirate/PirateLine.h"
#include "game/pirate/PirateMarks.h"

using namespace engine;

void Pirate3::Awake() {
  RegisterMethod("StartDig", [this] { StartDig(); });
}

void Pirate3::Dig() {
  Say(5, 7);
  Invoke("StartDig", kMarkDelay);
  ThrowDie<Dice3>(Context, false, "Pirate3");
  StandUp();
}

void Pirate3::StartDig() {
  // Shovels left over with no box to mark stay for the next turn.
  CanDigHole -= MarkAtRandom(lvl->GetCanMarkHole(), CanDigHole);
  if (CannonPirate)
    CannonPirate->Shot();
  else
    Log::Error("Pirate3: the pirate has no cannon to fire at its boxes");
  Say(1, 5);
}

void Pirate3::Say(int from, int to) {
  assert(animStates.size() >= 2 && "the last talking animation is never picked");
  // The upper bound of Range is left out: five names give last = 4 and picks from 0 to 3.
  const int last = static_cast<int>(animStates.size()) - 1;
  skeletonNewPirate->state().SetAnimation(0, animStates[Random::Range(0, last)], true);
  // Captured as a Ref because the portrait may be gone when the line ends.
  Ref<SkeletonAnimation> portrait = skeletonNewPirate;
  PirateLine::Say(from, to, [portrait] {
    if (portrait) portrait->state().SetAnimation(0, "idle_Pupil_2", false);
  });
}
