// A digger's run: from its place along the marked cells and back, on a Catmull-Rom path at a
// set speed with an InOutSine ease, advanced per fixed step so no cell is skipped at any frame
// rate.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenPath.h"

class DigRun {
 public:
  // Out from `from` through `points` and back to `from`.
  void Begin(engine::Vector3 from, std::vector<engine::Vector3> points, float speed);
  // The digger's place after one more fixed step of `dt`; none when no run is going.
  std::optional<engine::Vector2> Advance(float dt);
  // A run is going and its time is up.
  bool Ended() const { return path_ && time_ >= duration_; }
  void Stop() { path_.reset(); }
  // Seconds the current or last run lasts.
  float duration() const { return duration_; }

 private:
  std::optional<engine::TweenPath> path_;
  float duration_ = 0;
  float time_ = 0;
};
