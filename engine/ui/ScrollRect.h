// A view that shows part of a larger content rectangle through its viewport; the normalized
// position says which part (0 the left or bottom end, 1 the right or top end).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  // None: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  Vector2 normalizedPosition() const;
  void set_normalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

 private:
  RectTransform* viewRect() const;
  float NormalizedPosition(int axis) const;
  // Moves the content; content no larger than the view along that axis stays where it is.
  void SetNormalizedPosition(float value, int axis);
};

}  // namespace engine
