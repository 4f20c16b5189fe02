// The pirate's marking: as many cells as it has shovels, picked at random among the markable.
#pragma once

#include <vector>

#include "engine/core/Random.h"

// Marks up to `shovels` distinct cells of `markable`; returns how many it marked.
template <typename Cell>
int MarkAtRandom(std::vector<Cell*> markable, int shovels) {
  int marked = 0;
  for (; marked < shovels && !markable.empty(); ++marked) {
    const auto picked =
        markable.begin() + engine::Random::Range(0, static_cast<int>(markable.size()));
    (*picked)->PiratMark();
    markable.erase(picked);
  }
  return marked;
}
