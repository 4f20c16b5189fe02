#include "game/pirate/Pirate3.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/storage/Resources.h"
#include "game/dice/Dice3.h"
#include "game/pirate/PirateLine.h"
#include "game/pirate/PirateMarks.h"

using namespace engine;

std::function<std::string()> Pirate3::Dice;
std::function<void()> Pirate3::CannonPirateShot;

namespace {

// A new player starts with no sea duel running.
ProcessState::Entry reset([] {
  Pirate3::Dice = nullptr;
  Pirate3::CannonPirateShot = nullptr;
});

}  // namespace

void Pirate3::Awake() {
  RegisterMethod("StartDig", [this] { StartDig(); });
}

void Pirate3::Dig() {
  Say(5, 7);
  Invoke("StartDig", kMarkDelay);
  if (!Dice) {
    Log::Error("Pirate3: no sea duel is running to give the pirate its die");
  } else {
    const std::string name = Dice();
    GameObject* die = Resources::Instantiate(name);
    if (auto* dice = die ? die->GetComponent<Dice3>() : nullptr) {
      dice->Cast(false);
    } else {
      Log::Error("Pirate3: the die template \"" + name + "\" holds no die");
    }
  }
  StandUp();
}

void Pirate3::StartDig() {
  // Shovels left over with no box to mark stay for the next turn.
  CanDigHole -= MarkAtRandom(lvl->GetCanMarkHole(), CanDigHole);
  if (CannonPirateShot)
    CannonPirateShot();
  else
    Log::Error("Pirate3: no sea duel is running to fire the pirate's cannon");
  Say(1, 5);
}

void Pirate3::Say(int from, int to) {
  assert(animStates.size() >= 2 && "the last talking animation is never picked");
  const int last = static_cast<int>(animStates.size()) - 1;
  skeletonNewPirate->state().SetAnimation(0, animStates[Random::Range(0, last)], true);
  Ref<SkeletonAnimation> portrait = skeletonNewPirate;
  PirateLine::Say(from, to, [portrait] {
    if (portrait) portrait->state().SetAnimation(0, "idle_Pupil_2", false);
  });
}
