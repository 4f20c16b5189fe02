// A sprite drawn in the world (a named reference; nothing is loaded) in a colour.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::white();
};

}  // namespace engine
