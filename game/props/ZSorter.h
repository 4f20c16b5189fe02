// Sets its object's depth from its height on the screen, so lower figures stand in front of
// higher ones.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ZSorter : public engine::Component {
 public:
  // The heights that map to the two ends of MinMaxZ: y = PosYMinMax.x gives z = MinMaxZ.x,
  // y = PosYMinMax.y gives MinMaxZ.y, linearly in between and beyond.
  engine::Vector2 PosYMinMax{4, -2};
  engine::Vector2 MinMaxZ{-1, -9};

  // The depth for a height. With equal height ends there is no slope to follow, so every
  // height gets the middle of the depth range.
  float DepthFor(float y) const;

  void Update() override;

 private:
  bool warned_ = false;
};
