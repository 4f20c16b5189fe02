// The beach duel's board builder: lays out the "$2" level file and answers the cells',
// diggers' and pirate's questions.
#pragma once

#include <vector>

#include "game/board/DuelBoard.h"
#include "game/cells/HoleController2.h"
#include "game/stones/StoneController2.h"

class LevelBuilder2 : public DuelBoard<HoleController2, StoneController2> {
 public:
  // Critters wait for their own classes; the board with its pictures, pieces and stones and
  // the treasure total are built here.
  void Load() override { LoadBoard(true); }
  std::vector<HoleController2*> GetCanDigHole() const { return Markable(); }
};
