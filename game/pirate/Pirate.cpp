/*
 * Runs the beach pirate's turn in timed stages. Dig throws the die and schedules StartDig, which
 * marks cells and begins the run. FixedUpdate moves the body along the path, contacts dig the
 * cells touched, and Update notices the end and hands the turn back through FinishDig.
 */
#include "game/pirate/Pirate.h"

#include "audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/dice/Dice.h"
#include "game/dice/ThrowDie.h"
#include "game/hero/DiggerPose.h"
#include "game/pirate/PirateLine.h"
#include "game/pirate/PirateMarks.h"

using namespace engine;

void Pirate::Awake() {
  RegisterMethod("StartDig", [this] { StartDig(); });
}

void Pirate::Dig() {
  StandUp();
  PirateLine::Say(5, 7);
  // The wait lets the die's icons land first, since each one adds to the CanDigHole that StartDig
  // spends.
  Invoke("StartDig", kMarkDelay);
  ThrowDie<::Dice>(Context, false, "Pirate");
}

void Pirate::StartDig() {
  MarkAtRandom(lvl->GetCanDigHole(), CanDigHole);
  // Shovels left over with no cell to mark are lost.
  CanDigHole = 0;
  Kelvo::AudioController::PlaySound("Kopanie", Kelvo::StreamGroup::FX, 1);
  Animator->state().SetAnimation(0, "RunDig", true);
  // Enabled only now, so that walking into cells outside a run digs nothing.
  Col->set_enabled(true);
  const Vector3 p = transform()->position();
  run_.Begin(p, lvl->PathRuvo(p), Speed);
  PirateLine::Say(1, 5);
}

void Pirate::FixedUpdate() {
  // Nothing comes back when there is no step to make, and the body then stays where it is.
  if (auto next = run_.Advance(Time::fixedDeltaTime()))
    GetComponent<Rigidbody2D>()->MovePosition(*next);
}

void Pirate::FinishDig() {
  if (DuelTurn* duel = DuelContext::RunningIn(Context)) {
    StartCoroutine(duel->PirateFinishDig());
  } else {
    Log::Error("Pirate: no beach duel is running to take back the turn");
  }
  // Sits down even when no duel took the turn back.
  DiggerPose::SitDown(*Animator);
}

void Pirate::Update() {
  // Finished here, after the frame's fixed steps, so the last step's contacts still dig.
  if (run_.Ended()) {
    run_.Stop();
    FinishDig();
    Col->set_enabled(false);
  }
  DiggerPose::IdleWhenEmpty(*Animator);
  // Unflipped only while moving right.
  Animator->skeleton().set_flipX(!(transform()->position().x > prevPos.x));
  // Comes last because it overwrites prevPos, which the flip above still needs from the previous
  // frame.
  DuelPirate::Update();
}

void Pirate::OnTriggerEnter2D(Collider2D* other) {
  if (auto* cell = other->GetComponent<HoleController2>()) cell->Dig(false);
}
