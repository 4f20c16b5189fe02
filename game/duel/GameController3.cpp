/*
 * Carries out the sea duel's own steps on top of DuelController: the hero's digging fires the
 * ship's cannon, while the pirate is told to dig as on the beach. The greeting branches on a
 * stored flag, which decides whether the cannons are explained and whether the die is cast before
 * or after the spoken line.
 */
#include "game/duel/GameController3.h"

#include <string>

#include "audio/AudioController.h"
#include "audio/StreamGroup.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/dice/Dice3.h"
#include "game/dice/ThrowDie.h"
#include "game/duel/DuelPrefs.h"
#include "game/hero/RuvoController3.h"
#include "game/pirate/Pirate3.h"

GameController3* GameController3::instance = nullptr;

namespace {

// A new player starts with no sea duel running.
engine::ProcessState::Entry reset([] { GameController3::instance = nullptr; });

constexpr DuelController::Variant kSea{
    .name = "GameController3",
    .backgroundByLevel = false,
    .digLineFrom = 30,
    .digLineTo = 31,
    .markHint = "hp - 33",
    .moreMarksHint = "hp - 35",
    .loopSound = "Sea Loop",
};

}  // namespace

GameController3::GameController3() : DuelController(kSea) {}

void GameController3::OnEnable() {
  DuelController::OnEnable();
  instance = this;
}

void GameController3::OnDisable() {
  if (instance == this) instance = nullptr;
  DuelController::OnDisable();
}

DuelBoardBase* GameController3::board() const { return Builder.get(); }

// The first sea level ever explains the cannons before the level's line; later ones throw the
// die as the line starts.
engine::Routine GameController3::Greeting() {
  co_yield engine::WaitForSeconds(1.3f);
  if (DuelPrefs::kHeardSea.GetInt() != 0) {
    // Casting first lets the throw start while the host speaks; the invitation to mark still waits
    // for the line to end.
    CastDie();
    co_yield engine::WaitForSeconds(Say("hp - 36"));
    InviteFirstMark();
  } else {
    // Set before the explanation starts, so a greeting broken off halfway still counts as heard.
    DuelPrefs::kHeardSea.SetInt(1);
    co_yield engine::WaitForSeconds(Say("hp - 37") + 0.1f);
    co_yield engine::WaitForSeconds(Say("hp - 36"));
    InviteFirstMark();
    CastDie();
  }
}

void GameController3::HeroDigs() {
  // No callback is passed, unlike the beach hero's Dig: the cannon is given the scene's context,
  // through which the end of its shooting is reported.
  if (CannonRuvo) CannonRuvo->Shot();
}

void GameController3::PirateTakesTurn() {
  if (Pirate) Pirate->Dig();
}

void GameController3::HeroStandsUp() {
  if (Ruvo) Ruvo->StandUp();
}

void GameController3::ThrowHeroDie() { ThrowDie<::Dice3>(Context, true, "GameController3"); }

void GameController3::AddPirateShovel() {
  if (Pirate) Pirate->AddShovel();
}

void GameController3::ScoreSound(bool) {
  // The coin flag is ignored: a treasure and a coin both play a randomly numbered "Coins-" sound.
  Kelvo::AudioController::PlaySound("Coins-" + std::to_string(engine::Random::Range(1, 4)),
                                    Kelvo::StreamGroup::FX, 1, false);
}
