// Rectangle helpers: moving a pivot to the centre in place, and products of 2D vectors.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

class RectTransformUtils {
 public:
  // Moves the pivot to (0.5, 0.5) and shifts the anchored position so that a rectangle with
  // fixed anchors stays where it is, and scaling and press animations act about its centre.
  static void CenterPivot(engine::RectTransform* rt);
  // The component-wise product; (1, 1) for none.
  static engine::Vector2 MultiplyV2(const std::vector<engine::Vector2>& items);
};

}  // namespace Kelvo
