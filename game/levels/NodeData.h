// One cell entry of a level file.
#pragma once

#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

// Holds one cell of a level as plain values: its flags, its index, and the kind and turn of its
// treasure and stone. A default cell has its flags off, no treasure or stone, and both turns Up.
// Equality compares every field, even the turn of an absent treasure.
struct NodeData {
  bool Enable = false;
  bool HasTreasure = false;
  bool HasStone = false;
  bool UnderStone = false;
  ::Index Index;
  Rotation rotationTreasure = Rotation::Up;
  Rotation rotationStone = Rotation::Up;
  TypeTreasure typeTreasure = TypeTreasure::None;
  TypeStone typeStone = TypeStone::None;

  NodeData() = default;
  NodeData(bool enable, bool hasTreasure, bool hasStone, bool underStone, ::Index index,
           Rotation rotationTreasure, Rotation rotationStone, TypeTreasure typeTreasure,
           TypeStone typeStone)
      : Enable(enable), HasTreasure(hasTreasure), HasStone(hasStone), UnderStone(underStone),
        Index(index), rotationTreasure(rotationTreasure), rotationStone(rotationStone),
        typeTreasure(typeTreasure), typeStone(typeStone) {}

  friend bool operator==(const NodeData&, const NodeData&) = default;
};
