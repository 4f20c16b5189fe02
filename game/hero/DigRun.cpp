/*
 * Turns waypoints into a closed curve timed by its straight-line length, then samples it by
 * elapsed time.
 */
#include "game/hero/DigRun.h"

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

void DigRun::Begin(Vector3 from, std::vector<Vector3> points, float speed) {
  points.push_back(from);
  float length = 0;
  Vector3 last = from;
  for (const Vector3& point : points) {
    length += (point - last).magnitude();
    last = point;
  }
  points.insert(points.begin(), from);
  path_.emplace(points, PathType::CatmullRom, 10);
  duration_ = length / speed;
  time_ = 0;
}

std::optional<Vector2> DigRun::Advance(float dt) {
  if (!path_) return std::nullopt;
  time_ += dt;
  // A run of zero length has duration 0 and goes straight to t = 1, avoiding a division by zero.
  const float t = duration_ > 0 ? std::min(1.0f, time_ / duration_) : 1;
  return path_->PointAt(Evaluate(Ease::InOutSine, t)).xy();
}
