/*
 * Holds the behaviour shared by the walking critters: blocking cells, standing and walking on,
 * reacting to a bump and having the host explain them once. Trigger enter and exit raise and lower
 * a count on the touched cell, which takes no mark and is not dug open while the count is above
 * zero. Animations share track 0, so each new one replaces the last.
 */
#include "game/critters/FieldCritter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cells/HoleController.h"
#include "game/cells/HoleController2.h"
#include "game/critters/CritterPrefs.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/pirate/Pirate.h"

void FieldCritter::Awake() {
  // The name runs Explain, not the method SayHints: that one checks the key and starts the delay,
  // and Explain speaks when it ends.
  RegisterMethod("SayHints", [this] { Explain(); });
}

void FieldCritter::Update() {
  if (engine::AnimationState* s = state(); s && !s->GetCurrent(0))
    s->SetAnimation(0, "Idle1", true);
}

void FieldCritter::Stay() {
  // Paused rather than killed, so ContinueMove picks the move up where it stopped.
  if (moveTween) moveTween->Pause();
  if (engine::AnimationState* s = state()) s->SetAnimation(0, StandingAnimation(), true);
}

void FieldCritter::ContinueMove() {
  if (moveTween) moveTween->Play();
  WalkOn();
}

void FieldCritter::TakeDamage() {
  engine::AnimationState* s = state();
  if (!s) return;
  const engine::TrackEntry* now = s->GetCurrent(0);
  // A bump during "Fun" is ignored, so the reaction plays on instead of starting over.
  if (now && now->animationName() == "Fun") return;
  if (engine::TrackEntry* fun = s->SetAnimation(0, "Fun", false)) AfterFun(*fun);
}

// Sea boxes and the sea's diggers have none of these components, so at sea nothing happens.
void FieldCritter::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other->gameObject();
  if (ReactsToPirate() && go->GetComponent<Pirate>()) TakeDamage();
  if (auto* cell = go->GetComponent<HoleController2>())
    cell->TackePlaceInterfere();
  else if (go->GetComponent<RuvoController2>())
    TakeDamage();
  if (auto* cell = go->GetComponent<HoleController>()) cell->TackePlaceInterfere();
}

void FieldCritter::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject* go = other->gameObject();
  // Must mirror the enter handler. With two critters on a cell the count is 2; when one leaves it
  // is 1 and the cell stays blocked.
  if (auto* cell = go->GetComponent<HoleController2>()) cell->ReleasePlaceInterfere();
  if (auto* cell = go->GetComponent<HoleController>()) cell->ReleasePlaceInterfere();
}

void FieldCritter::SayHints() {
  if (CritterPrefs::kHeard.GetInt() != 0) return;
  Invoke("SayHints", kExplanationDelay);
}

// Whatever turn runs the critter's scene speaks, so a critter of any variant is explained; with
// no host there the key stays 0 and the critter's next move asks again.
void FieldCritter::Explain() {
  PumbleGame* host = Host();
  if (!host) {
    engine::Log::Debug(std::string(kind()) + ": no host in this scene to explain the critters");
    return;
  }
  engine::Log::Debug(std::string(kind()) + ": the host explains the critters");
  // The key is written in the callback, so asking the host does not by itself count as explained.
  host->SpeakAfterCurrentSpeech(kExplanation, [] { CritterPrefs::kHeard.SetInt(1); });
}

PumbleGame* FieldCritter::Host() const {
  // A running duel is asked first; the dig turn matters only when there is none.
  if (DuelTurn* duel = DuelContext::RunningIn(DuelTurnContext)) return duel->Host();
  if (DigTurn* dig = DigContext::RunningIn(DigTurnContext)) return dig->Host();
  return nullptr;
}
