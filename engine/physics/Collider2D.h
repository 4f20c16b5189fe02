// Base of the 2D colliders: a shape placed by the object's transform, optionally a trigger.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;  // local, scaled with the object

  // The shape in world space from the world position and lossy scale; rotation is ignored,
  // since the game's cells and diggers stay upright.
  virtual Shape2D WorldShape() const = 0;
  // Takes part in contacts: enabled, its object active and neither being destroyed.
  bool IsLive() const;
  // The body on this object or an ancestor, which the collider moves with.
  Rigidbody2D* attachedRigidbody() const;

 protected:
  // The centre for the world scale the caller has already read.
  Vector2 WorldCenter(Vector3 scale) const;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
