/*
 * Holds at most one queued move per body and carries it out when the physics step asks, so the
 * last target set before a step wins.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { ++census_; }
// Counts up here too, so a delete and a create together never give back an earlier census.
Rigidbody2D::~Rigidbody2D() { ++census_; }

Vector2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::ApplyPendingMove() {
  if (!pendingMove_) return;
  const float z = transform()->position().z;
  transform()->set_position({pendingMove_->x, pendingMove_->y, z});
  pendingMove_.reset();
}

void Rigidbody2D::OnEnable() { LiveList<Rigidbody2D>::Add(this); }
void Rigidbody2D::OnDisable() { LiveList<Rigidbody2D>::Remove(this); }

}  // namespace engine
