// An axis-aligned box collider of a local size.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  Shape2D WorldShape() const override;
};

}  // namespace engine
