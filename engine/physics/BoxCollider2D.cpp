/*
 * Places the box upright in world space.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
  const Vector3 scale = transform()->lossyScale();
  // Half extents stay positive on a mirrored object: width 2 at scale -3 gives 3.
  return {Shape2D::Kind::Box,
          WorldCenter(scale),
          {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2},
          0};
}

}  // namespace engine
