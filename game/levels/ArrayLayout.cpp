/*
 * Parses, turns and lists a footprint mask; turning and listing read through At, so missing rows
 * or entries count as uncovered.
 */
#include "game/levels/ArrayLayout.h"

#include <stdexcept>

bool ArrayLayout::At(int i, int j) const {
  if (i < 0 || i >= kSize || j < 0) return false;
  const auto& row = rows[i].row;
  return j < static_cast<int>(row.size()) && row[j];
}

void ArrayLayout::RotateClockwise() {
  // Built apart from `rows`, because old entries are still being read while new ones are written.
  std::array<rowData, kSize> turned;
  for (int i = 0; i < kSize; ++i) {
    turned[i].row.resize(kSize);
    // Entry [0][6] takes old [0][0]: the top-left corner moves to the top right.
    for (int j = 0; j < kSize; ++j) turned[i].row[j] = At(kSize - 1 - j, i);
  }
  rows = std::move(turned);
}

std::vector<Index> ArrayLayout::CoveredOffsets() const {
  std::vector<Index> offsets;
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j)
      if (At(i, j)) offsets.emplace_back(i - 3, j - 3);
  return offsets;
}

ArrayLayout ArrayLayout::FromJson(const nlohmann::json& json) {
  const auto bad = [] { return std::runtime_error("a mask must be {\"rows\":[{\"row\":[7 bools]} x 7]}"); };
  // The contains test comes before each lookup, since operator[] on a const json requires the key
  // to exist.
  if (!json.is_object() || !json.contains("rows") || !json["rows"].is_array() ||
      json["rows"].size() != kSize)
    throw bad();
  ArrayLayout mask;
  for (int i = 0; i < kSize; ++i) {
    const auto& entry = json["rows"][i];
    if (!entry.is_object() || !entry.contains("row") || !entry["row"].is_array() ||
        entry["row"].size() != kSize)
      throw bad();
    for (const auto& cell : entry["row"]) {
      if (!cell.is_boolean()) throw bad();
      mask.rows[i].row.push_back(cell.get<bool>());
    }
  }
  return mask;
}
