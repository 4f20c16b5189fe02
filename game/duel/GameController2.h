// The beach duel's turn controller: the duel core with a hero who runs over the marked cells
// digging them, a pirate who does the same, and the host's beach lines.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/duel/DuelController.h"

class LevelBuilder2;
class Pirate;
class RuvoController2;

class GameController2 : public DuelController {
 public:
  // The enabled beach duel; none outside "Game2". The duel's pieces reach it through their
  // scene's context, not through this.
  static GameController2* instance;

  engine::Ref<RuvoController2> Ruvo;
  engine::Ref<::Pirate> Pirate;
  engine::Ref<LevelBuilder2> Builder;

  GameController2();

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
