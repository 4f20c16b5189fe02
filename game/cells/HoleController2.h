// A beach-duel board cell: marked by the child's tap or by the pirate, dug by a digger.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/levels/Index.h"

class HoleController2 : public engine::Component {
 public:
  // Takes one shovel of the child's turn; false when none is left. Set by the beach-duel
  // controller while it runs; unset, the child's taps mark nothing.
  static std::function<bool()> Use1Shovel;

  ::Index Index;
  bool UnderStone = false;
  bool isMarked = false;
  int countInterfereOnMe = 0;
  bool extractedTreasure = false;
  bool covered = false;
  bool isDiged = false;

  bool IsCover() const { return covered; }
  bool CanMarkSometime() const;
  bool CanMark() const { return CanMarkSometime() && countInterfereOnMe == 0; }
  bool IsMarked() const { return isMarked && !isDiged; }

  void Mark();
  void PiratMark();
  void Dig(bool isRuvoDig);
  void CoverHole();
  void UncoverHole() { covered = false; }
  void TackePlaceInterfere() { ++countInterfereOnMe; }
  void ReleasePlaceInterfere() { --countInterfereOnMe; }
  void ExtractStone() { UnderStone = false; }
  void ExtractTreasure();

  void OnMouseDown() override { Mark(); }
};
