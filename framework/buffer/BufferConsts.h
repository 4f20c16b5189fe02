// The keys under which the game's scenes hand values to each other through the BufferManager.
#pragma once

#include <cstdint>

namespace Kelvo {

struct BufferConsts {
  enum class Vars : int32_t {
    Scores = 0,
    HighScore = 1,
    CurrentLevel = 2,
    Coins = 3,
    WinStatus = 4,
    TypeGame = 5,
    VictoriesCount = 6,
  };
};

}  // namespace Kelvo
