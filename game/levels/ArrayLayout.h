// A 7 x 7 footprint mask; entry rows[i].row[j] covers anchor + Index(i - 3, j - 3).
#pragma once

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/levels/Index.h"

struct ArrayLayout {
  static constexpr int kSize = 7;

  struct rowData {
    std::vector<bool> row;
  };
  // A new mask has its row records but no row arrays; a missing entry counts as false.
  std::array<rowData, kSize> rows;

  bool At(int i, int j) const;
  // One clockwise quarter turn: new[i][j] = old[6 - j][i].
  void RotateClockwise();
  // The covered offsets, rows top to bottom and columns left to right within a row.
  std::vector<Index> CoveredOffsets() const;

  // {"rows":[{"row":[7 bools]} x 7]}; throws std::runtime_error on any other shape.
  static ArrayLayout FromJson(const nlohmann::json& json);
};
