// A path through points, linear or a Catmull-Rom curve, read by the fraction of its length,
// so a mover along it keeps an even pace over segments of different lengths.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  // `resolution`: the straight pieces each curved segment is measured and walked by.
  TweenPath(const std::vector<Vector3>& points, PathType type, int resolution);

  float length() const { return lengths_.back(); }
  // Clamped to the ends, since eases may overshoot.
  Vector3 PointAt(float fraction) const;

 private:
  std::vector<Vector3> samples_;
  std::vector<float> lengths_;  // path length up to each sample
};

}  // namespace engine
