// A background of horizontal layers that scroll endlessly, each at its own share of the speed:
// every layer gets a second tile one tile along and wraps back by a tile as it passes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace WarblyLevels {

class ParallaxScrollHorisontalBack : public engine::Component {
 public:
  struct PSBElement2 {
    engine::Ref<engine::Transform> layer;
    // Negative: the layer scrolls within [0, -tileSize] of world x.
    float tileSize = 0;
    // The layer's share of scrollSpeed; 0 or less holds it still.
    float speedRatio = 0;
    engine::Vector2 startPos;
  };

  // Off: every layer scrolls at the full speed.
  bool parallaxAllowed = true;
  // World units a second along each layer's own x axis, at a speedRatio of 1.
  float scrollSpeed = 0;
  std::vector<PSBElement2> layers;

  // World x wrapped into the tile's range [0, -tileSize]. A tile of no size has only 0 in its
  // range.
  static float Wrap(float x, float tileSize);

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace WarblyLevels
