// What the pieces of a duel ask of its running turn: the cells, pieces, dice, diggers, cannons
// and the scale of either duel reach the turn controller of their own scene through this alone.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/duel/TurnContext.h"

class PumbleGame;

class DuelTurn {
 public:
  // (hero's score, pirate's score), for the weighted die.
  virtual std::pair<float, float> GetMass() const = 0;
  // The shovels the child has left in this turn; a cell takes a mark only while there is one.
  virtual int ShovelCount() const = 0;
  // A cell the child marked.
  virtual void Use1Shovel() = 0;
  // A die icon of the hero's, or of the pirate's, landed on its bar.
  virtual void AddShovelToBar() = 0;
  virtual void AddPirateShovel() = 0;
  // World positions of a digger's shovel bar, where die icons and bonus shovels fly and shovel
  // marks fly from, and of its pan on the scale, where dug pieces fly.
  virtual engine::Vector3 BarPosition(bool isRuvo) const = 0;
  virtual engine::Vector3 PanPosition(bool isRuvo) const = 0;
  // A dug piece's flight; the turn goes on only once every flight it was given has landed.
  virtual void AddTween(engine::TweenHandle tween) = 0;
  // A treasure's or a coin's flight landed for the digger.
  virtual void DigUpTreasure(bool isRuvoDig) = 0;
  virtual void DugUpCoin(bool isRuvoDig) = 0;
  // Reactions to a find, and to the scale tipping towards the digger.
  virtual void SayTreasureHP() = 0;
  virtual void SayTreasurePR() = 0;
  virtual void SayLibraHP() = 0;
  virtual void SayLibraPR() = 0;
  // The talking host, who explains a bonus the first time; none in a scene without one.
  virtual PumbleGame* Host() const = 0;
  // Template name of the duel's die, which the pirate throws too.
  virtual const std::string& DieTemplate() const = 0;
  // The hero's digging is over (its run, or its cannon's last ball).
  virtual void RuvoFinishDig() = 0;
  // The pirate's digging is over; run on the pirate's or its cannon's object.
  virtual engine::Routine PirateFinishDig() = 0;

 protected:
  ~DuelTurn() = default;
};

using DuelContext = TurnContext<DuelTurn>;
