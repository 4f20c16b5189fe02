// The beach duel's board builder: lays out the "$2" level file and answers the cells',
// diggers' and pirate's questions.
#pragma once

#include <vector>

#include "game/board/DuelBoard.h"
#include "game/cells/HoleController2.h"
#include "game/stones/StoneController2.h"

class LevelBuilder2 : public DuelBoard<HoleController2, StoneController2> {
 public:
  void Load() override { LoadBoard(true); }
  std::vector<HoleController2*> GetCanDigHole() const { return Markable(); }
};
