/*
 * Tests boxes and circles for overlap and for holding a point, with every edge inclusive; the
 * circle tests compare squared distances, so no square root is taken.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace engine {

namespace {

// Touching edges count as overlap, so cells laid edge to edge hand a body on without a gap.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
  return std::abs(a.center.x - b.center.x) <= a.halfSize.x + b.halfSize.x &&
         std::abs(a.center.y - b.center.y) <= a.halfSize.y + b.halfSize.y;
}

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
  const float reach = a.radius + b.radius;
  const Vector2 d = a.center - b.center;
  return d.x * d.x + d.y * d.y <= reach * reach;
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
  // Clamping the circle's centre to the box gives the box point nearest to it. For a box from (0,
  // 0) to (2, 2) and a centre at (3, 1) that is (2, 1), so a radius of 1 just touches. A centre
  // inside the box is its own nearest point, at distance 0.
  const Vector2 nearest{
      std::clamp(circle.center.x, box.center.x - box.halfSize.x, box.center.x + box.halfSize.x),
      std::clamp(circle.center.y, box.center.y - box.halfSize.y, box.center.y + box.halfSize.y)};
  const Vector2 d = circle.center - nearest;
  return d.x * d.x + d.y * d.y <= circle.radius * circle.radius;
}

}  // namespace

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (kind == Kind::Box && other.kind == Kind::Box) return BoxBox(*this, other);
  if (kind == Kind::Circle && other.kind == Kind::Circle) return CircleCircle(*this, other);
  // The kinds differ here, so the box is passed first whichever side it is on.
  return kind == Kind::Box ? BoxCircle(*this, other) : BoxCircle(other, *this);
}

bool Shape2D::Contains(Vector2 point) const {
  if (kind == Kind::Box)
    return std::abs(point.x - center.x) <= halfSize.x && std::abs(point.y - center.y) <= halfSize.y;
  const Vector2 d = point - center;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

}  // namespace engine
