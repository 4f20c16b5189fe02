// The screen's colour buffer: clears are recorded, since a headless run draws nothing.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Display {
 public:
  // Clears the colour buffer to `color`; the depth buffer is left as it is.
  static void ClearColorBuffer(Color color);
  // The colour of the last clear since the Player started; none before the first.
  static std::optional<Color> lastClearColor();
};

}  // namespace engine
