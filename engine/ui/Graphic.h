// Base of the UI elements that are drawn: a colour, whether pointer hits stop on it, and the
// canvas it belongs to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // What transitions lay over `color` (a selectable's tint, a toggle mark's fade); the
  // drawn colour is `color` times this.
  Color rendererColor = Color::white();

  // The nearest enabled canvas at or above it; none outside a canvas.
  Canvas* canvas() const;
  RectTransform* rectTransform() const;
  // Whether a hit at the screen point counts, given the masks and canvas groups above it.
  bool Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
