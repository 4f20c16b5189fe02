// The root of a UI tree: how it is drawn (over the screen, before a camera or in the world) and
// its place among the other canvases.
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Higher orders are drawn above lower ones.
  int sortingOrder = 0;
};

}  // namespace engine
