// How the wave spreads over a board: in square rings around its first cell, each ring the cells
// one more step away in rows or columns (a diagonal step counting one), clipped by the board's
// edges. Holes are board cells too and carry it on.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/cells/HoleController.h"

namespace SwampWave {

// The board's cell whose world position is nearest to `pos`; on a tie the earlier in `board`.
// None on an empty board.
HoleController* Nearest(const std::vector<engine::Ref<HoleController>>& board, engine::Vector3 pos);

// The rings from `first` outwards, each in the order its cells were reached: from each cell of
// the ring before, in its order, towards (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1),
// (-1, 0), (-1, 1). Every cell reachable from `first` is in exactly one ring.
std::vector<std::vector<HoleController*>> Rings(HoleController* first,
                                                const HoleController::CellAt& cellAt);

}  // namespace SwampWave
