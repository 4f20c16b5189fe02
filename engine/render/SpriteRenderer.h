// A sprite drawn in the world (a named reference; nothing is loaded) in a colour, in its place
// among the other sprites, optionally mirrored.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::white();
  // Sprites are drawn by sorting layer (its place in the project's layer list), then by order
  // within the layer, then farthest first.
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  // Drawn by some camera now: enabled, its object active, and its object's position within an
  // active camera's view. A sprite has no extent here, so its position stands for it, and
  // depth hides nothing in the flat view.
  bool isVisible() const;
};

}  // namespace engine
