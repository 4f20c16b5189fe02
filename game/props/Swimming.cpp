/*
 * Start notes the placed position and begins one loop for each motion that is switched on. A loop
 * has no update method: each leg's completion callback starts the next leg. The y, x and rotation
 * loops run side by side, each with its own duration.
 */
#include "game/props/Swimming.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void Swimming::Start() {
  rotatePos = {0, 10, 0};
  // Must come before the legs start, since they measure from currPos. Going back to this fixed
  // value, not by an offset, keeps repeated legs from drifting.
  currPos = transform()->localPosition;
  if (is_moveY) isDown ? AnimSwimmingUp() : AnimSwimmingDown();
  if (is_moveX) isLeft ? AnimSwimmingRight() : AnimSwimmingLeft();
  if (isRotate) Rotate();
}

void Swimming::AnimSwimmingUp() { LegY(distance_y); }
void Swimming::AnimSwimmingDown() { LegY(-distance_y); }
void Swimming::AnimSwimmingLeft() { LegX(distance_x); }
void Swimming::AnimSwimmingRight() { LegX(-distance_x); }
void Swimming::Rotate() { RotateTo(static_cast<float>(angle_a), true); }

// The tweens drive the transform and end with the object; each next leg is started only while
// this component is still there.
void Swimming::LegY(float offset) {
  // With currPos.y = 2 and an offset of 0.5 the object goes to 2.5, back to 2, and the inner
  // callback calls LegY(0.5) again.
  Tweens::LocalMoveY(transform(), currPos.y + offset, duration_y)
      ->SetEase(Ease::Linear)
      ->OnComplete([self = Ref<Swimming>(this), offset] {
        if (!self) return;
        Tweens::LocalMoveY(self->transform(), self->currPos.y, self->duration_y)
            ->SetEase(Ease::Linear)
            ->OnComplete([self, offset] {
              if (self) self->LegY(offset);
            });
      });
}

void Swimming::LegX(float offset) {
  Tweens::LocalMoveX(transform(), currPos.x + offset, duration_x)
      ->SetEase(Ease::Linear)
      ->OnComplete([self = Ref<Swimming>(this), offset] {
        if (!self) return;
        Tweens::LocalMoveX(self->transform(), self->currPos.x, self->duration_x)
            ->SetEase(Ease::Linear)
            ->OnComplete([self, offset] {
              if (self) self->LegX(offset);
            });
      });
}

// thenToB tells which leg this is: true goes on to angle_b, false calls Rotate, which starts over
// at angle_a.
void Swimming::RotateTo(float angle, bool thenToB) {
  Tweens::Rotate(transform(), {0, 0, angle}, duration_r)
      ->SetEase(Ease::Linear)
      ->OnComplete([self = Ref<Swimming>(this), thenToB] {
        if (!self) return;
        if (thenToB)
          self->RotateTo(static_cast<float>(self->angle_b), false);
        else
          self->Rotate();
      });
}
