/*
 * Picks the board cell a wave starts from and spreads outwards from it breadth first, one list of
 * cells per step. Nearest gives null when it meets no live cell, and Rings turns a null start into
 * an empty list, so the two can be chained without a check.
 */
#include "game/board/SwampWave.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"

namespace SwampWave {

HoleController* Nearest(const std::vector<engine::Ref<HoleController>>& board,
                        engine::Vector3 pos) {
  HoleController* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& cell : board) {
    if (!cell) continue;
    const float distance = (cell->transform()->position() - pos).magnitude();
    if (distance < best) {
      best = distance;
      nearest = cell.get();
    }
  }
  return nearest;
}

std::vector<std::vector<HoleController*>> Rings(HoleController* first,
                                                const HoleController::CellAt& cellAt) {
  static const Index kDirections[] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                      {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  std::vector<std::vector<HoleController*>> rings;
  if (!first) return rings;
  // A cell joins this list the moment it is first touched, so one bordering two cells of a ring
  // still enters the next ring once. From a corner of a 3 by 3 board the rings hold 1, 3 and 5
  // cells.
  std::vector<const HoleController*> reached{first};
  rings.push_back({first});
  while (true) {
    std::vector<HoleController*> next;
    for (const HoleController* cell : rings.back()) {
      for (Index direction : kDirections) {
        HoleController* neighbour = cellAt(cell->Index + direction);
        if (!neighbour || std::find(reached.begin(), reached.end(), neighbour) != reached.end())
          continue;
        reached.push_back(neighbour);
        next.push_back(neighbour);
      }
    }
    if (next.empty()) return rings;
    rings.push_back(std::move(next));
  }
}

}  // namespace SwampWave
