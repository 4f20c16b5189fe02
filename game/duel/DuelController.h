// The turn controller both duels share: opens the level, gives the hero a die per turn, lets the
// hero dig once the shovels are spent, hands over to the pirate, keeps both scores, reacts to
// finds and to the scale, buys an extra hero turn for a watched video and ends the level when
// every point is dug. Each duel supplies what is its own: how its hero and its pirate dig, its
// opening, its host lines, its score sounds and its loop sound.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/PlayingSound.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/duel/DuelTurn.h"

class Bar;
class DuelBoardBase;
class Libra;
class PumbleGame;

class DuelController : public engine::Component, public DuelTurn {
 public:
  // What a duel fixes for itself, beside the behaviour it overrides below.
  struct Variant {
    // Names the controller in log lines.
    const char* name;
    // Whether the level file picks the background; otherwise the scene's stays.
    bool backgroundByLevel;
    // The host's line at each hero dig: "hp - " and a number between these.
    int digLineFrom, digLineTo;
    // The host's hints: to mark a cell after a die, and to go on marking after a mark.
    const char* markHint;
    const char* moreMarksHint;
    // Played looping for the whole duel; none when null.
    const char* loopSound;
  };

  static constexpr float timeInvokeHints5 = 10;
  static constexpr float timeInvokeHints6 = 4;

  // This scene's context, which the controller takes while enabled; unless the scene gives
  // one, found on or added to the controller's object when it wakes.
  engine::Ref<DuelContext> Context;
  engine::Ref<engine::Image> BackgroundVisible;
  engine::Ref<engine::Image> VisibleImageLvl;
  engine::Ref<PumbleGame> Pumble;
  engine::Ref<Bar> RuvoBar;
  engine::Ref<Bar> PirateBar;
  // Template name of the die.
  std::string Dice = "Dice";
  // The scale's pans, where the dug pieces fly; they sit in the world with the board.
  engine::Ref<engine::Transform> LibraRuvo;
  engine::Ref<engine::Transform> LibraPirate;
  engine::Ref<engine::Button> GoButton;
  engine::Ref<Libra> GameLibra;

  // The hero is digging: running, or its cannon firing.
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
  // The hero's dig: the Go button, the last shovel or the last markable cell.
  void Dig();
  void RuvoFinishDig() override;
  engine::Routine PirateFinishDig() override;
  // A hero's die icon landed on the bar; counted only while the child is marking.
  void AddShovelToBar() override;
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
  // Asks for a rewarded video; watched, it buys one extra hero turn after the hero's next dig.
  void GetDigOncemore();
  bool CheckGameOver();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 protected:
  explicit DuelController(const Variant& variant) : variant_(variant) {}

  virtual DuelBoardBase* board() const = 0;
  // The opening after the board is laid out: the host's lines and the hero's first die, the
  // hint to mark invited for later.
  virtual engine::Routine Greeting() = 0;
  // The hero digs the marked cells and tells RuvoFinishDig when it is done.
  virtual void HeroDigs() = 0;
  // The pirate's turn, which ends by starting PirateFinishDig.
  virtual void PirateTakesTurn() = 0;
  virtual void HeroStandsUp() = 0;
  // Makes the duel's die and throws it for the hero.
  virtual void ThrowHeroDie() = 0;
  // A treasure's or a coin's points were counted and the scale set.
  virtual void ScoreSound(bool coin) = 0;

  // A hero turn begins: the child marks the shovels of this die.
  void CastDie();
  // The host asks the child to mark a cell a while from now, unless the child has marked in
  // this turn already or does so first.
  void InviteFirstMark();
  // The host speaks `line`; the seconds it lasts, 0 without a host.
  float Say(const std::string& line);
  // "hp - " and a number from `from` to `to`, drawn uniformly.
  static std::string HostLine(int from, int to);

 private:
  engine::Routine Opening();
  engine::Routine StartPirate();
  engine::Routine CheckFly();
  engine::Routine SwitchToGameOver();
  void ShowPictures();
  void FinishSwamp();
  void SayHintsHP5();
  void SayHintsHP6();
  void UpdateLibra();
  // The critters stand from the hero's dig until the pirate has dug and the level goes on.
  void StandCritters(bool stand);
  void SetGoInteractable(bool on);

  const Variant& variant_;
  std::shared_ptr<Kelvo::Audio::PlayingSound> loop_;
  int shovelCount_ = 0;
  // Shovels land only while the child is marking; icons arriving later are dropped.
  bool heroMarking_ = false;
  bool markedThisTurn_ = false;
  bool over_ = false;
};
