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
  // The rectangle in its own space, relative to the pivot. A root screen-space canvas spans the
  // screen (its size is the screen size over the canvas's scale factor).
  Rect rect() const;
  // The rectangle in the space of the root of its UI tree (a canvas), from the root's
  // bottom-left corner; local scales are applied about each pivot, rotation is not.
  Rect rootRect() const;
  // The rectangle in screen pixels from the bottom-left corner, as pointer positions count.
  Rect screenRect() const;

 private:
  RectTransform* parentRect() const;
  // The root of the geometry: no rectangle above, or a root canvas that spans the screen.
  bool IsGeometryRoot() const;
  Vector2 size() const;
  Vector2 ToRoot(Vector2 local) const;
};

}  // namespace engine
