// A floating thing that bobs, sways and rocks about where it was placed, each motion a loop of
// linear legs that runs for as long as the object lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Swimming : public engine::Component {
 public:
  bool is_moveY = false;
  // Set: it bobs above its place; clear: below it.
  bool isDown = false;
  float distance_y = 0;
  float duration_y = 0;
  bool is_moveX = false;
  // Set: it sways left of its place; clear: right of it.
  bool isLeft = false;
  float distance_x = 0;
  float duration_x = 0;
  bool isRotate = false;
  int angle_a = 0;
  int angle_b = 0;
  float duration_r = 0;
  engine::Vector3 currPos;
  engine::Vector3 rotatePos;

  // Out from the placed position by the distance (up: + y, down: - y, left: + x, right: - x),
  // back, and again.
  void AnimSwimmingUp();
  void AnimSwimmingDown();
  void AnimSwimmingLeft();
  void AnimSwimmingRight();
  // To angle_a, to angle_b, and again.
  void Rotate();

  void Start() override;

 private:
  void LegY(float offset);
  void LegX(float offset);
  void RotateTo(float angle, bool thenToB);
};
