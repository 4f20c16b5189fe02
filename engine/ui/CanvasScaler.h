// How a canvas's units follow the screen: fixed pixels, or scaled against a reference resolution.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  // With ScaleWithScreenSize: match the width or the height, or expand (never smaller than the
  // reference) or shrink (never larger).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution{800, 600};
  // With MatchWidthOrHeight: 0 follows the width, 1 the height, between them a blend.
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit for the current screen.
  float scaleFactor() const;
};

}  // namespace engine
