// One level file: board geometry, cells, critters and pictures. Field order is the
// writer's key order.
#pragma once

#include <vector>

#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"
#include "game/levels/NodeData.h"

struct LvlData {
  double startPosX = 0;
  double startPosY = 0;
  double offset = 0;
  Index sixeField;
  bool hasBoard = false;
  // An absent or null array in the file reads as empty.
  std::vector<InterfereType> interfere;
  Background Back = Background::Back1;
  ImageForLvl ImageLvl = ImageForLvl::None;
  std::vector<NodeData> node;

  friend bool operator==(const LvlData&, const LvlData&) = default;
};
