// The footprint masks of the piece and stone templates, kept in the resource
// "Levels/Templates" as {"TypeTreasure":{kind name: mask}, "TypeStone":{kind name: mask}}.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

class FootprintMasks {
 public:
  static constexpr const char* kResource = "Levels/Templates";

  // Every kind but None needs a mask; none, with an error line, otherwise. The file is read
  // once for each Player (its resource folder is fixed while it runs) and the masks kept
  // until the next Player starts; a failed read is tried again at the next call.
  static const FootprintMasks* Load();

  // Null for None and for values outside the enumeration.
  const ArrayLayout* Treasure(TypeTreasure type) const;
  const ArrayLayout* Stone(TypeStone type) const;
  // The kind's name as the masks file and the pictures spell it; empty outside the enumeration.
  static std::string_view StoneName(TypeStone type);
  static std::string_view TreasureName(TypeTreasure type);

  // The offsets a template covers once turned clockwise `rotation` times.
  static std::vector<Index> CoveredOffsets(ArrayLayout mask, Rotation rotation);

 private:
  std::array<ArrayLayout, kTypeTreasureCount> treasures_;
  std::array<ArrayLayout, kTypeStoneCount> stones_;
};
