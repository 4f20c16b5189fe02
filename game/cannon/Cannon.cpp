/*
 * Runs a cannon's turn as a queue of marked boxes. Shot fills needBreak, Update fires at the front
 * box while reload is off, and Shoot removes that box and sets reload for ShotInterval. The shot
 * that empties the queue schedules the turn's end through FinishTurn.
 */
#include "game/cannon/Cannon.h"

#include "audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/cannon/Cannonball.h"

using namespace engine;

void Cannon::SetShip(const std::string& animation) {
  CannonAnimator->state().SetAnimation(0, animation + (IsRuvoCannon ? "1" : "2"), true);
}

void Cannon::Shot() {
  needBreak.clear();
  if (Board)
    for (HoleController3* cell : Board->GetCanDigHoles()) needBreak.push_back(cell);
  SetShip("ShotShip");
  // Nothing to fire at would leave the duel waiting for a last ball that never comes.
  if (needBreak.empty()) FinishTurn(0);
}

void Cannon::Update() {
  if (!reload && !needBreak.empty()) Shoot();
  // A development aid: S fires at once, reloaded or not.
  if (Input::GetKeyDown(KeyCode::S) && !needBreak.empty()) Shoot();
}

void Cannon::Shoot() {
  HoleController3* target = needBreak.front().get();
  if (!target) Log::Error("Cannon: its target box is gone");
  Cannonball* ball = target ? Cannonball::Spawn(PrefabCannonball, "Cannon") : nullptr;
  if (!ball) {
    // Dropping the box keeps a failed one from blocking the queue. No reload is started here, so
    // the next box need not wait out another ShotInterval.
    needBreak.erase(needBreak.begin());
    if (needBreak.empty()) FinishTurn(0);
    return;
  }
  if (BoomParticle) BoomParticle->Play(true);
  Kelvo::AudioController::PlaySound("Shoot", Kelvo::StreamGroup::FX, 1);
  const float t = ball->Shot(target, CannonEnd->position(), IsRuvoCannon);
  needBreak.erase(needBreak.begin());
  // Tested after the erase, so the flight passed on is that of the last ball. With ShotInterval at
  // 2, three boxes are fired at about 0, 2 and 4 s, and a last flight of 1.4 s ends the turn at
  // about 7.4 s.
  if (needBreak.empty()) FinishTurn(t);
  reload = true;
  Ref<Cannon> self = this;
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self) self->reload = false;
      },
      ShotInterval);
}

void Cannon::FinishTurn(float flight) {
  Ref<Cannon> self = this;
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self) self->SetShip("IdleShip");
      },
      ShotInterval);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (self) self->EndTurn();
      },
      flight + ShotInterval);
}

void Cannon::EndTurn() {
  DuelTurn* duel = DuelContext::RunningIn(Context);
  if (!duel) return;
  if (IsRuvoCannon)
    duel->RuvoFinishDig();
  else
    StartCoroutine(duel->PirateFinishDig());
}
