// The dig mode's turn controller: each turn the child marks cells with the turn's shovels and
// presses Go, the hero runs over the whole board digging the marked cells, and then the parrot's
// wave washes the board back to sand before a new turn with a full budget. The level ends, on
// the result screen, once every treasure piece is up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cells/DigTurn.h"

class DiamondShovelDialog;
class LevelBuilder;
class Parrot;
class PumbleGame;
class RuvoController;
class UpPanel;

class GameController : public engine::Component, public DigTurn {
 public:
  // The enabled dig mode; none outside "Game". The scene's objects reach it through their
  // context, not through this.
  static GameController* instance;

  static constexpr float timeInvokeHints5 = 10;
  static constexpr float timeInvokeHints6 = 4;
  static constexpr float timeInvokeHints7 = 15;
  // From the end of the run to the wave.
  static constexpr float kWaveDelay = 5;
  // A flight still going when the level could end is waited out in steps of this.
  static constexpr float kFlightCheck = 0.05f;
  static constexpr int kFirstBudget = 8;
  // The end's switch to the result screen is asked again this often while another runs.
  static constexpr float kSwitchRetry = 0.5f;

  // This scene's context, which the controller takes while enabled; unless the scene gives
  // one, found on or added to the controller's object when it wakes.
  engine::Ref<DigContext> Context;
  engine::Ref<engine::Image> BackgroundVisible;
  engine::Ref<RuvoController> Ruvo;
  engine::Ref<PumbleGame> Pumble;
  engine::Ref<Parrot> _Parrot;
  engine::Ref<LevelBuilder> Builder;
  engine::Ref<engine::Text> CoinText;
  engine::Ref<engine::Text> TreasureText;
  engine::Ref<engine::Text> ShovelText;
  engine::Ref<engine::Text> DiamondShovelText;
  engine::Ref<engine::Button> GoButton;
  engine::Ref<UpPanel> _UpPanel;
  // The panels the level's stones open to offer a diamond shovel.
  engine::Ref<DiamondShovelDialog> ShovelDialog;
  // The hero is running.
  bool IsExcavate = false;
  // Sprite names by the level file's background value.
  std::vector<std::string> BackSprite;
  std::vector<engine::TweenHandle> flyToSlot;
  int digTreasure = 0;
  int digCoin = 0;
  // Turns taken, one at each dig.
  int moves = 0;

  // Treasure pieces of the level, counted by the builder as it lays the board out.
  int CountTreasure() const;

  int ShovelCount() const override { return shovelCount_; }
  int DiamondShovelCount() const override;

  void Use1Shovel() override;
  // The hero's run: the Go button.
  void Dig();
  // The hero's run is over.
  void RuvoFinishDig();
  void StartWave();
  void FinishSwamp();
  // Ends the level once every treasure is up and no flight is going; false otherwise.
  bool CheckGameOver();
  void DigUpTreasure() override { ++digTreasure; }
  void DugUpCoin() override { ++digCoin; }
  void DiamondShovelUsed() override;
  void AddTween(engine::TweenHandle tween) override;
  engine::Vector3 SlotPosition(Slot slot) const override;
  PumbleGame* Host() const override { return Pumble.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine SwitchToGameOver();
  void SayHintsHP5();
  void SayHintsHP6();
  void SayHintsHP7();
  void SayHintsHP12();
  float Say(const std::string& line);
  void ShowBackground();
  // Every stone of the board opens the scene's diamond-shovel panels.
  void OfferDiamondShovels();
  void SetGoInteractable(bool on);
  // The critters stand while the hero runs and walk on with the wave.
  void StandCritters(bool stand);

  int shovelCount_ = 0;
  bool over_ = false;
};
