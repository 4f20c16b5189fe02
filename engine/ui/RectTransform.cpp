#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
}

Rect RectTransform::rootRect() const {
  auto* parentRect = dynamic_cast<RectTransform*>(parent());
  if (!parentRect) return {0, 0, sizeDelta.x, sizeDelta.y};
  Rect p = parentRect->rootRect();
  float minX = p.x + anchorMin.x * p.width, maxX = p.x + anchorMax.x * p.width;
  float minY = p.y + anchorMin.y * p.height, maxY = p.y + anchorMax.y * p.height;
  float width = maxX - minX + sizeDelta.x, height = maxY - minY + sizeDelta.y;
  float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

Rect RectTransform::rect() const {
  Rect r = rootRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

}  // namespace engine
