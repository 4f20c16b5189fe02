// The placement of a UI element: anchors in its parent's rectangle, pivot, anchored
// position and size delta.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// A canvas that spans the screen, or none.
Canvas* ScreenCanvas(const RectTransform* rt) {
  Canvas* canvas = rt->GetComponent<Canvas>();
  if (!canvas || canvas->renderMode == RenderMode::WorldSpace || !canvas->isRootCanvas())
    return nullptr;
  return canvas;
}
}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

bool RectTransform::IsGeometryRoot() const { return !parentRect() || ScreenCanvas(this); }

Vector2 RectTransform::size() const {
  if (Canvas* canvas = ScreenCanvas(this)) {
    float scale = canvas->scaleFactor();
    return {static_cast<float>(Screen::width()) / scale,
            static_cast<float>(Screen::height()) / scale};
  }
  RectTransform* p = parentRect();
  if (!p) return sizeDelta;
  Rect pr = p->rect();
  return {(anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y};
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::ToRoot(Vector2 local) const {
  if (IsGeometryRoot()) {
    Vector2 s = size();
    return {pivot.x * s.x + local.x, pivot.y * s.y + local.y};
  }
  // The pivot sits at the anchors' reference point (the anchors' span taken at the pivot)
  // plus the anchored position, in the parent's space whose origin is the parent's pivot.
  RectTransform* p = parentRect();
  Rect pr = p->rect();
  Vector2 pivotInParent{
      pr.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * pr.width + anchoredPosition.x,
      pr.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * pr.height +
          anchoredPosition.y};
  return p->ToRoot(pivotInParent + Vector2{local.x * localScale.x, local.y * localScale.y});
}

Rect RectTransform::rootRect() const {
  Rect r = rect();
  Vector2 a = ToRoot({r.x, r.y});
  Vector2 b = ToRoot({r.x + r.width, r.y + r.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::screenRect() const {
  const RectTransform* root = this;
  while (!root->IsGeometryRoot()) root = root->parentRect();
  Canvas* canvas = ScreenCanvas(root);
  float scale = canvas ? canvas->scaleFactor() : 1.0f;
  Rect r = rootRect();
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace engine
