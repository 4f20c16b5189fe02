// A circle collider of a local radius.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace engine
