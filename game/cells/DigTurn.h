// What the pieces of the dig mode ask of its running turn: its cells, pieces and stones reach the
// dig-mode turn controller of their own scene through this alone.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/duel/TurnContext.h"

class PumbleGame;

class DigTurn {
 public:
  // The score texts a piece flies to.
  enum class Slot { TreasureText, CoinText, ShovelText, DiamondShovelText };

  // The shovels the child has left; a cell takes a mark only while there is one.
  virtual int ShovelCount() const = 0;
  // A cell the child marked.
  virtual void Use1Shovel() = 0;
  // A treasure's or a coin's flight landed: one more of it for the level.
  virtual void DigUpTreasure() = 0;
  virtual void DugUpCoin() = 0;
  // World position of a score text.
  virtual engine::Vector3 SlotPosition(Slot slot) const = 0;
  // A dug piece's flight; the turn goes on only once every flight it was given has landed.
  virtual void AddTween(engine::TweenHandle tween) = 0;
  // The host that explains bonuses and stones the first time; none in a scene without one.
  virtual PumbleGame* Host() const = 0;
  // The diamond shovels owned, and spending one on a stone.
  virtual int DiamondShovelCount() const = 0;
  virtual void DiamondShovelUsed() = 0;

 protected:
  ~DigTurn() = default;
};

using DigContext = TurnContext<DigTurn>;
