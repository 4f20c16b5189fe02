// The footprint masks of the piece and stone templates, kept in the resource
// "Levels/Templates" as {"TypeTreasure":{kind name: mask}, "TypeStone":{kind name: mask}}.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

class FootprintMasks {
 public:
  static constexpr const char* kResource = "Levels/Templates";

  // Every kind but None needs a mask; none, with an error line, otherwise.
  static std::optional<FootprintMasks> Load();

  // Null for None and for values outside the enumeration.
  const ArrayLayout* Treasure(TypeTreasure type) const;
  const ArrayLayout* Stone(TypeStone type) const;

  // The offsets a template covers once turned clockwise `rotation` times.
  static std::vector<Index> CoveredOffsets(ArrayLayout mask, Rotation rotation);

 private:
  std::array<ArrayLayout, kTypeTreasureCount> treasures_;
  std::array<ArrayLayout, kTypeStoneCount> stones_;
};
