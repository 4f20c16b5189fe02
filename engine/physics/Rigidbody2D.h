// A kinematic body: it moves only where the game puts it, and makes its colliders take part
// in trigger contacts.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // Grows whenever a body is made or deleted, so colliders know their cached body is stale.
  static unsigned long census() { return census_; }

  Vector2 position() const;
  // The world position the body takes at the next fixed step, before contacts are computed.
  void MovePosition(Vector2 target) { pendingMove_ = target; }
  // Called by the physics step.
  void ApplyPendingMove();
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline unsigned long census_ = 1;
  std::optional<Vector2> pendingMove_;
};

}  // namespace engine
