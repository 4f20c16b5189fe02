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
  // The body on this object or an ancestor, which the collider moves with. Looked up again
  // only after a reparenting or a body coming or going, since the lookup walks every
  // component of every ancestor.
  Rigidbody2D* attachedRigidbody() const;

 protected:
  // The centre for the world scale the caller has already read.
  Vector2 WorldCenter(Vector3 scale) const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The body found, valid while both counts stay as they were at the lookup.
  mutable Rigidbody2D* body_ = nullptr;
  mutable unsigned long bodyHierarchy_ = 0, bodyCensus_ = 0;
};

}  // namespace engine
