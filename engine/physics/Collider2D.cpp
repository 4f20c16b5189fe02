#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/LiveList.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool Collider2D::IsLive() const {
  return isActiveAndEnabled() && !IsDestroyPending() && !gameObject()->IsDestroyPending();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  const unsigned long hierarchy = HierarchyVersion::current(), census = Rigidbody2D::census();
  // A body marked for destruction is no longer found, though it lives to the frame's end.
  if (hierarchy != bodyHierarchy_ || census != bodyCensus_ ||
      (body_ && body_->IsDestroyPending())) {
    body_ = gameObject()->GetComponentInParent<Rigidbody2D>();
    bodyHierarchy_ = hierarchy;
    bodyCensus_ = census;
  }
  return body_;
}

Vector2 Collider2D::WorldCenter(Vector3 scale) const {
  return transform()->position().xy() + Vector2{offset.x * scale.x, offset.y * scale.y};
}

// Covers disabling, deactivation and destruction, which all pass through OnDisable.
void Collider2D::OnEnable() { LiveList<Collider2D>::Add(this); }

void Collider2D::OnDisable() {
  LiveList<Collider2D>::Remove(this);
  Physics2D::EndContactsOf(this);
}

}  // namespace engine
