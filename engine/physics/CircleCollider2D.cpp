#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
  // A stretched circle stays a circle, sized by the larger axis as a host engine does.
  const Vector3 scale = transform()->lossyScale();
  return {Shape2D::Kind::Circle,
          WorldCenter(scale),
          {},
          radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

}  // namespace engine
