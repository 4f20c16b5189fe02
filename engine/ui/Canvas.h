// The root of a UI tree: how it is drawn (over the screen, before a camera or in the world) and
// its place among the other canvases.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Higher orders are drawn above lower ones; a nested canvas is drawn with its root.
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Canvas units to screen pixels, from the root canvas's scaler (1 without one).
  float scaleFactor() const;
  // The screen pixels the canvas is drawn on, from the bottom-left corner: the whole screen,
  // since every camera here covers all of it.
  Rect pixelRect() const;

  // Arranges every layout group of every root canvas, parents before children, so geometry
  // read now is what would be drawn.
  static void ForceUpdateCanvases();

  // A root canvas arranges its layouts each frame, as it would before drawing.
  void LateUpdate() override;

 private:
  void ArrangeLayouts();
};

}  // namespace engine
