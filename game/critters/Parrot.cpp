/*
 * Drives the parrot's skeleton animations, its looping flight and the washing of the cells it
 * meets. Swamp only starts the flight and returns at once; while the tween moves the parrot,
 * OnTriggerEnter2D washes each cell as it is touched.
 */
#include "game/critters/Parrot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/cells/HoleController.h"

void Parrot::Start() {
  if (Animator) Animator->state().SetAnimation(0, "Idle1", false);
}

// The picture faces left, so it is mirrored while the parrot moves right.
void Parrot::Update() {
  const float x = transform()->position().x;
  if (Animator) {
    engine::AnimationState& s = Animator->state();
    // A new idle is drawn only when track 0 is empty, so the looping FlyCycle lasts until the
    // flight's end replaces it with FlyEnd.
    if (!s.GetCurrent(0))
      s.SetAnimation(0, engine::Random::Range(0, 2) == 0 ? "Idle1" : "Idle2", false);
    // Standing still, x equals prevPosX, which counts as not moving right.
    Animator->skeleton().set_flipX(x > prevPosX);
  }
  prevPosX = x;
}

engine::Vector3 Parrot::Swamp() {
  const engine::Vector3 from = transform()->position();
  if (Animator) {
    Animator->state().SetAnimation(0, "FlyStart", false);
    Animator->state().AddAnimation(0, "FlyCycle", true, 0);
  }
  std::vector<engine::Vector3> waypoints;
  for (const auto& point : Path)
    if (point) waypoints.push_back(point->position());
  // Added last to close the loop; with no usable point in Path it is the only waypoint.
  waypoints.push_back(from);
  engine::Ref<Parrot> self(this);
  engine::Tweens::Path(transform(), std::move(waypoints), kFlight, engine::PathType::CatmullRom, 10)
      ->SetEase(engine::Ease::InOutCubic)
      ->OnComplete([self] {
        if (self && self->Animator) self->Animator->state().SetAnimation(0, "FlyEnd", false);
      });
  return from;
}

void Parrot::OnTriggerEnter2D(engine::Collider2D* other) {
  if (auto* cell = other->gameObject()->GetComponent<HoleController>()) cell->Swamp();
}
