/*
 * Places an object against the rectangle that GetScreen reports for the scene camera. SetAlignment
 * runs once, from Awake or Start depending on awakeApply, and does not follow later camera
 * changes. It first picks an anchor per axis, then applies the offsets. GetRelativePosition does
 * the reverse for centred, relative alignment.
 */
#include "framework/screen/Alignment.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "framework/screen/GetScreen.h"

namespace Kelvo {

void Alignment::Awake() {
  if (awakeApply) SetAlignment();
}

void Alignment::Start() {
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  engine::Camera* cam = GetScreen::FindCamera();
  if (!cam) return;
  engine::Vector3 p = transform()->position();
  const engine::Vector3 c = cam->transform()->position();
  const engine::Vector3 min = GetScreen::MinWorld(*cam);
  const engine::Vector3 max = GetScreen::MaxWorld(*cam);

  if (hAlign == hAlignment::left)
    p.x = min.x;
  else if (hAlign == hAlignment::center)
    p.x = c.x;
  else if (hAlign == hAlignment::right)
    p.x = max.x;
  if (vAlign == vAlignment::top)
    p.y = max.y;
  else if (vAlign == vAlignment::center)
    p.y = c.y;
  else if (vAlign == vAlignment::bottom)
    p.y = min.y;

  // With the camera at x = 2, a half width of 5 and xOffset 0.8, left gives 2 + (-3 - 2) * 0.8 =
  // -2 and center gives 2 + 5 * 0.8 = 6. With none, the object's own distance from the camera is
  // scaled, so 1 keeps its place and 0 moves it to the camera's.
  if (relative) {
    // Edges scale about the camera, so that a camera away from the origin pins the same place
    // on the screen as one at the origin.
    p.x = hAlign == hAlignment::center ? p.x + std::abs(max.x - c.x) * xOffset
                                       : c.x + (p.x - c.x) * xOffset;
    p.y = vAlign == vAlignment::center ? p.y + std::abs(max.y - c.y) * yOffset
                                       : c.y + (p.y - c.y) * yOffset;
  } else {
    // On an axis set to none this adds to the current position, so every further call moves the
    // object again.
    p.x += xOffset;
    p.y += yOffset;
  }
  transform()->set_position(p);
}

// Leaves `relative` untouched; SetAlignment restores the same place only when that is true.
void Alignment::GetRelativePosition() {
  engine::Camera* cam = GetScreen::FindCamera();
  if (!cam) return;
  hAlign = hAlignment::center;
  vAlign = vAlignment::center;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 c = cam->transform()->position();
  const engine::Vector3 max = GetScreen::MaxWorld(*cam);
  const float halfX = std::abs(max.x - c.x);
  const float halfY = std::abs(max.y - c.y);
  // A zero extent keeps the old offset instead of dividing by zero.
  if (halfX != 0) xOffset = (p.x - c.x) / halfX;
  if (halfY != 0) yOffset = (p.y - c.y) / halfY;
}

}  // namespace Kelvo
