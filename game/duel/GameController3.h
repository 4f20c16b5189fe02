// The sea duel's turn controller: the duel core with two ship cannons that fire at the marked
// boxes for the hero and the pirate, the sea's loop sound, the host's sea lines and the
// first-time explanation of the cannons.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/duel/DuelController.h"

class Cannon;
class LevelBuilder3;
class Pirate3;
class RuvoController3;

class GameController3 : public DuelController {
 public:
  // The enabled sea duel; none outside "Game3". The duel's pieces reach it through their
  // scene's context, not through this.
  static GameController3* instance;

  engine::Ref<RuvoController3> Ruvo;
  engine::Ref<Cannon> CannonRuvo;
  engine::Ref<Cannon> CannonPirate;
  engine::Ref<Pirate3> Pirate;
  engine::Ref<LevelBuilder3> Builder;

  GameController3();

  void AddPirateShovel() override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  DuelBoardBase* board() const override;
  engine::Routine Greeting() override;
  void HeroDigs() override;
  void PirateTakesTurn() override;
  void HeroStandsUp() override;
  void ThrowHeroDie() override;
  void ScoreSound(bool coin) override;
};
