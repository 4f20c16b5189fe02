// The keys under which the game's scenes hand values to each other through the BufferManager.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"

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

template <>
struct EnumNames<BufferConsts::Vars> {
  using Vars = BufferConsts::Vars;
  static constexpr std::pair<Vars, std::string_view> members[] = {
      {Vars::Scores, "Scores"},
      {Vars::HighScore, "HighScore"},
      {Vars::CurrentLevel, "CurrentLevel"},
      {Vars::Coins, "Coins"},
      {Vars::WinStatus, "WinStatus"},
      {Vars::TypeGame, "TypeGame"},
      {Vars::VictoriesCount, "VictoriesCount"},
  };
};

}  // namespace Kelvo
