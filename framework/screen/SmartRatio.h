// The camera's smart ratio fitting: once, when it wakes, it fits the camera to a screen whose
// width-to-height ratio differs from the design's. The first listed ratio not wider than the
// screen says how much of the design's visible height (0) or width (2) to keep, or half way (1).
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kelvo {

class SmartAspectRatio : public engine::Component {
 public:
  struct Aspect {
    int x = 0;
    int y = 0;
    float type = 0;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  // Widest first.
  std::vector<Aspect> aspects{{37, 18, 1}, {18, 9, 1}, {16, 9, 0}, {17, 10, 2},
                              {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

  // Removes itself after fitting, except on a screen of the design ratio.
  void Awake() override;

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
};

}  // namespace Kelvo
