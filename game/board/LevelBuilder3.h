// The sea duel's board builder: lays out the plain level file; cannons also ask it for
// the marked boxes.
#pragma once

#include <vector>

#include "game/board/DuelBoard.h"
#include "game/cells/HoleController3.h"
#include "game/stones/StoneController3.h"

class LevelBuilder3 : public DuelBoard<HoleController3, StoneController3> {
 public:
  void Load() override { LoadBoard(false); }
  std::vector<HoleController3*> GetCanMarkHole() const { return Markable(); }
  std::vector<HoleController3*> GetCanDigHoles() const { return MarkedCells(); }
};
