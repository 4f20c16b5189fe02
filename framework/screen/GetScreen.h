// The visible world rectangle of the scene camera, which is orthographic.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Kelvo {

class GetScreen {
 public:
  // The main camera; else the first camera named "Main Camera"; else the first camera; none
  // without a camera.
  static engine::Camera* FindCamera();
  // The lower-left and upper-right corners of what `cam` shows.
  static engine::Vector3 MinWorld(const engine::Camera& cam);
  static engine::Vector3 MaxWorld(const engine::Camera& cam);

  // These need a camera (FindCamera must find one).
  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width();
  static float height();
  static engine::Vector3 ScreenToWorldPoint(engine::Vector3 point);
  static engine::Vector2 WorldToScreenPoint(engine::Vector3 point);
};

}  // namespace Kelvo
