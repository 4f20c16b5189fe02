// Builds UI objects in code, without templates, with fixed defaults so that code-built windows
// look alike.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

class CanvasConstructor {
 public:
  // An object `name` with a rectangle (handed back in `rect`), a canvas of `renderMode`, a scaler
  // that scales with the screen and expands so the canvas is never smaller than the reference
  // resolution, and a graphic raycaster.
  static engine::Canvas* CreateCanvas(const std::string& name, engine::RenderMode renderMode,
                                      engine::RectTransform*& rect);
};

}  // namespace Kelvo
