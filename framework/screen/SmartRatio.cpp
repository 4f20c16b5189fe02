/*
 * Awake compares the screen's ratio with the design's and, when they differ, takes the first row
 * of the aspect list that is not wider than the screen. That row's type goes to SizeForAspect,
 * whose result replaces the camera's size. The search stops at the first match, so the list must
 * stay sorted.
 */
#include "framework/screen/SmartRatio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace Kelvo {

namespace {

// Equal within the float precision of the larger value, as the engine compares floats.
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

void SmartAspectRatio::Awake() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const bool portrait = h >= w;
  const float r = portrait ? h / w : w / h;
  const float c = portrait ? static_cast<float>(defaultAspectY) / defaultAspectX
                           : static_cast<float>(defaultAspectX) / defaultAspectY;
  if (Approximately(r, c)) return;
  // Halves round to the even neighbour.
  const float r2 = std::nearbyint(r * 100) / 100;
  const Aspect* chosen = nullptr;
  for (const Aspect& row : aspects) {
    // Cutting the row's ratio but rounding the screen's keeps a 37:18 screen on its own row: 2.05
    // against 2.06.
    const float ratio = std::trunc(static_cast<float>(row.x) / row.y * 100) / 100;
    if (ratio < r2 || Approximately(ratio, r2)) {
      chosen = &row;
      break;
    }
  }
  if (chosen && chosen->type != 0)
    if (auto* cam = GetComponent<engine::Camera>())
      cam->orthographicSize =
          SizeForAspect(cam->orthographicSize, engine::Camera::aspect(), chosen->type, c);
  engine::Object::Destroy(this);
}

// At fraction 0 the divisor is defaultAspect, so size is unchanged; at 2 it is aspect, which keeps
// the visible width. Size 5 with a 16:9 default on a 1.6 screen then gives about 5.56.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction,
                                      float defaultAspect) {
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

}  // namespace Kelvo
