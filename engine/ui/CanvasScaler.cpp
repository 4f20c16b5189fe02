// How a canvas's units follow the screen.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

namespace {
// Physical sizes count in points; a screen that reports no density is taken as 96 dpi.
constexpr float kPointsPerInch = 72, kFallbackDpi = 96;
}  // namespace

float CanvasScaler::scaleFactor() const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return 1;
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::dpi();
      return (dpi > 0 ? dpi : kFallbackDpi) / kPointsPerInch;
    }
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  float byWidth = static_cast<float>(Screen::width()) / referenceResolution.x;
  float byHeight = static_cast<float>(Screen::height()) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in log space, so halfway between a 2x and a 0.5x fit is 1x.
  float logScale =
      std::log2(byWidth) * (1 - matchWidthOrHeight) + std::log2(byHeight) * matchWidthOrHeight;
  return std::exp2(logScale);
}

}  // namespace engine
