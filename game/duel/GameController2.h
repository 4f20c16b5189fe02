// The beach duel's turn controller: opens the level, gives the hero a die per turn, starts the
// hero's run when the shovels are spent, hands over to the pirate, keeps both scores and ends
// the level when every point is dug.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/duel/DuelTurn.h"

class Bar;
class Libra;
class LevelBuilder2;
class Pirate;
class PumbleGame;
class RuvoController2;

class GameController2 : public engine::Component, public DuelTurn {
 public:
  static constexpr float timeInvokeHints5 = 10;
  static constexpr float timeInvokeHints6 = 4;

  // The enabled beach duel; none outside "Game2". The duel's pieces reach it through their
  // scene's context, not through this.
  static GameController2* instance;

  // This scene's context, which the controller takes while enabled; unless the scene gives
  // one, found on or added to the controller's object when it wakes.
  engine::Ref<DuelContext> Context;
  engine::Ref<engine::Image> BackgroundVisible;
  engine::Ref<engine::Image> VisibleImageLvl;
  engine::Ref<RuvoController2> Ruvo;
  engine::Ref<::Pirate> Pirate;
  engine::Ref<PumbleGame> Pumble;
  engine::Ref<LevelBuilder2> Builder;
  engine::Ref<Bar> RuvoBar;
  engine::Ref<Bar> PirateBar;
  // Template name of the die.
  std::string Dice = "Dice";
  // The scale's pans, where the dug pieces fly; they sit in the world with the board.
  engine::Ref<engine::Transform> LibraRuvo;
  engine::Ref<engine::Transform> LibraPirate;
  engine::Ref<engine::Button> GoButton;
  engine::Ref<Libra> GameLibra;

  bool IsExcavate = false;
  // Sprite names by the level file's background and picture values.
  std::vector<std::string> BackSprite;
  std::vector<std::string> ImagesLvl;
  std::vector<engine::TweenHandle> flyToSlot;
  int digTreasureRuvo = 0;
  int digTreasurePirate = 0;
  bool hintsTreasureHP = false;
  bool hintsTreasurePR = false;
  bool hintsLibraHP = false;
  bool hintsLibraPR = false;
  int moves = 0;
  bool OnceMore = false;

  int ShovelCount() const override { return shovelCount_; }
  // (hero's score, pirate's score).
  std::pair<float, float> GetMass() const override {
    return {static_cast<float>(digTreasureRuvo), static_cast<float>(digTreasurePirate)};
  }
  // Points of the level, raised by the builder for every piece it places.
  int CountTreasure() const;

  // A cell the child marked, which it does only while a shovel is left.
  void Use1Shovel() override;
  void Dig();
  void RuvoFinishDig() override;
  // Started by the pirate on its own object when its run is over.
  engine::Routine PirateFinishDig() override;
  // A hero's die icon landed on the bar; counted only while the child is marking.
  void AddShovelToBar() override;
  void AddPirateShovel() override;
  engine::Vector3 BarPosition(bool isRuvo) const override;
  engine::Vector3 PanPosition(bool isRuvo) const override;
  void AddTween(engine::TweenHandle tween) override;
  void DigUpTreasure(bool isRuvoDig) override;
  void DugUpCoin(bool isRuvoDig) override;
  void SayTreasureHP() override;
  void SayTreasurePR() override;
  void SayLibraHP() override;
  void SayLibraPR() override;
  PumbleGame* Host() const override;
  const std::string& DieTemplate() const override { return Dice; }
  void GetDigOncemore();
  bool CheckGameOver();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine Opening();
  engine::Routine StartPirate();
  engine::Routine CheckFly();
  engine::Routine SwitchToGameOver();
  void ShowPictures();
  void FinishSwamp();
  void CastDie();
  void SayHintsHP5();
  void SayHintsHP6();
  void UpdateLibra();
  void SetGoInteractable(bool on);
  static void SayPirate();

  int shovelCount_ = 0;
  // Shovels land only while the child is marking; icons arriving later are dropped.
  bool heroMarking_ = false;
  bool markedThisTurn_ = false;
  bool over_ = false;
};
