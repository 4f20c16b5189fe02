/*
 * Supplies the beach's version of the steps that DuelController leaves open, such as the greeting,
 * the digging and the throw of the die. The greeting ends by casting the first die. The hero is
 * given a callback that leads to RuvoFinishDig, while the pirate is simply told to dig.
 */
#include "game/duel/GameController2.h"

#include "audio/AudioController.h"
#include "audio/StreamGroup.h"
#include "engine/core/ProcessState.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/LevelBuilder2.h"
#include "game/dice/Dice.h"
#include "game/dice/ThrowDie.h"
#include "game/hero/RuvoController2.h"
#include "game/pirate/Pirate.h"

GameController2* GameController2::instance = nullptr;

namespace {

// A new player starts with no beach duel running.
engine::ProcessState::Entry reset([] { GameController2::instance = nullptr; });

constexpr DuelController::Variant kBeach{
    .name = "GameController2",
    .backgroundByLevel = true,
    .digLineFrom = 8,
    .digLineTo = 11,
    .markHint = "hp - 5",
    .moreMarksHint = "hp - 34",
    .loopSound = nullptr,
};

}  // namespace

GameController2::GameController2() : DuelController(kBeach) {}

void GameController2::OnEnable() {
  DuelController::OnEnable();
  instance = this;
}

void GameController2::OnDisable() {
  // A second controller enabled in the meantime has already put itself here, and switching this
  // one off must not wipe that.
  if (instance == this) instance = nullptr;
  DuelController::OnDisable();
}

DuelBoardBase* GameController2::board() const { return Builder.get(); }

// The first level opens with the host's welcome before the level's line.
engine::Routine GameController2::Greeting() {
  // Say gives the wait in seconds, so one line ends before the next starts: level 1 waits 2
  // seconds, then for "hp - 4", then for "hp - 36".
  if (Kelvo::BufferManager::GetVar<int>(Kelvo::BufferConsts::Vars::CurrentLevel) == 1) {
    co_yield engine::WaitForSeconds(2);
    co_yield engine::WaitForSeconds(Say("hp - 4"));
  } else {
    co_yield engine::WaitForSeconds(1.3f);
  }
  co_yield engine::WaitForSeconds(Say("hp - 36"));
  InviteFirstMark();
  CastDie();
}

void GameController2::HeroDigs() {
  if (Ruvo) Ruvo->Dig([this] { RuvoFinishDig(); });
}

void GameController2::PirateTakesTurn() {
  if (Pirate) Pirate->Dig();
}

void GameController2::HeroStandsUp() {
  if (Ruvo) Ruvo->StandUp();
}

// The leading :: picks the die's class, since the controller's own member Dice, which holds a
// template name, hides it here.
void GameController2::ThrowHeroDie() { ThrowDie<::Dice>(Context, true, "GameController2"); }

void GameController2::AddPirateShovel() {
  if (Pirate) Pirate->AddShovel();
}

void GameController2::ScoreSound(bool coin) {
  if (coin) Kelvo::AudioController::PlaySound("Monetka", Kelvo::StreamGroup::FX, 1, false);
}
