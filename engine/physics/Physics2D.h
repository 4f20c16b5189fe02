// The 2D physics of a run: kinematic moves and trigger contacts after each fixed step, and
// the pointer pressed on a collider.
//
// A pair of live colliders on different objects is in contact while their shapes overlap
// (touching counts), at least one of them is a trigger and at least one has a Rigidbody2D on
// its object or an ancestor. OnTriggerEnter2D / OnTriggerStay2D / OnTriggerExit2D go to every
// component of each object (not to inactive or dying objects), with the other side's collider.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class InputState;

class Physics2D {
 public:
  // After each fixed step's FixedUpdate: pending MovePosition targets are applied, then
  // exits, then enters are delivered, then a stay for every contact that holds after the step,
  // the ones that have just begun included.
  static void Simulate();
  // The top-most live collider whose shape holds the world point: the smallest z (nearest
  // the camera), then the latest created.
  static Collider2D* OverlapPoint(Vector2 worldPoint);
  // The top-most live collider drawn at the screen point. Each collider is looked for at the
  // world point that the camera drawing its layer shows there (Camera::Drawing); a later
  // camera's picture lies over an earlier one's, and within one camera OverlapPoint's order
  // holds. An object on a layer that no camera draws, or a point off the screen, hits nothing;
  // while the run has no camera at all, screen points are taken as world points.
  static Collider2D* OverlapScreenPoint(Vector2 screenPoint);
  // Once a frame: when the pointer went down, OnMouseDown goes to every component of the
  // object whose collider is top-most under it on the screen.
  static void SendMouseDown(const InputState& input);
  // A collider that stops taking part (disabled, deactivated, destroyed) ends its contacts
  // at once.
  static void EndContactsOf(const Collider2D* collider);
};

}  // namespace engine
