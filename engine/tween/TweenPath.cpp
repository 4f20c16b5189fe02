/*
 * Turns the points into samples with the running length at each, then finds a position by
 * searching those lengths and mixing the two samples around it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vector3>& points, PathType type, int resolution) {
  const int n = static_cast<int>(points.size());
  if (n > 0) samples_.push_back(points[0]);
  const int pieces = type == PathType::Linear ? 1 : std::max(1, resolution);
  for (int i = 0; i + 1 < n; ++i) {
    // The end points stand in for the missing neighbours, so the curve starts and ends on them.
    const Vector3 p0 = points[std::max(0, i - 1)], p3 = points[std::min(n - 1, i + 2)];
    for (int k = 1; k < pieces; ++k)
      samples_.push_back(CatmullRom(p0, points[i], points[i + 1], p3, float(k) / pieces));
    // Added as given, not computed, so the path meets each point exactly.
    samples_.push_back(points[i + 1]);
  }
  // Added even when there are no samples, because length() reads the last entry.
  lengths_.push_back(0);
  for (size_t i = 1; i < samples_.size(); ++i)
    lengths_.push_back(lengths_.back() + (samples_[i] - samples_[i - 1]).magnitude());
}

Vector3 TweenPath::PointAt(float fraction) const {
  if (samples_.empty()) return {};
  if (fraction <= 0 || length() <= 0) return samples_.front();
  if (fraction >= 1) return samples_.back();
  const float at = fraction * length();
  // The first length is 0, so i is at least 1. With lengths 0, 2, 6 and fraction 0.5, at is 3, i
  // is 2 and f is 0.25.
  const size_t i = std::upper_bound(lengths_.begin(), lengths_.end(), at) - lengths_.begin();
  const float piece = lengths_[i] - lengths_[i - 1];
  const float f = piece > 0 ? (at - lengths_[i - 1]) / piece : 0;
  return samples_[i - 1] * (1 - f) + samples_[i] * f;
}

}  // namespace engine
