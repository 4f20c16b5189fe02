// A collider's shape in world space: an axis-aligned box or a circle.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Shape2D {
  enum class Kind { Box, Circle } kind = Kind::Box;
  Vector2 center;
  Vector2 halfSize;  // boxes
  float radius = 0;  // circles

  bool Overlaps(const Shape2D& other) const;
  bool Contains(Vector2 point) const;
};

}  // namespace engine
