// The placement of a UI element: anchors in its parent's rectangle, pivot, anchored
// position and size delta.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  // Stretches over the parent: anchors (0, 0) to (1, 1), no size delta.
  void Stretch();
  // The rectangle in its own space, relative to the pivot.
  Rect rect() const;
  // The rectangle in the space of the root of its UI tree (a canvas), from the root's
  // bottom-left corner.
  Rect rootRect() const;
};

}  // namespace engine
