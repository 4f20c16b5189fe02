// A view that shows part of a larger content rectangle through its viewport.
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

Vector2 ScrollRect::normalizedPosition() const {
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::set_normalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

float ScrollRect::NormalizedPosition(int axis) const {
  RectTransform* view = viewRect();
  if (!content || !view) return 0;
  Rect c = content->rootRect(), v = view->rootRect();
  float hidden = Size(c, axis) - Size(v, axis);
  if (hidden <= 0) return Min(v, axis) > Min(c, axis) ? 1.0f : 0.0f;
  return (Min(v, axis) - Min(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* view = viewRect();
  if (!content || !view) return;
  Rect c = content->rootRect(), v = view->rootRect();
  float hidden = Size(c, axis) - Size(v, axis);
  if (hidden <= 0) return;
  float shift = Min(v, axis) - value * hidden - Min(c, axis);
  // The shift is in root units; the anchored position counts in the parent's, which its
  // scale may stretch.
  float scale = 1;
  if (auto* parent = dynamic_cast<RectTransform*>(content->parent())) {
    float local = Size(parent->rect(), axis);
    if (local != 0) scale = Size(parent->rootRect(), axis) / local;
  }
  if (scale != 0) At(content->anchoredPosition, axis) += shift / scale;
}

}  // namespace engine
