// A scene camera looking down the z axis with an orthographic view: `orthographicSize` is half
// the view's height in world units, and the view is as wide as the screen's aspect makes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  // Cameras draw in rising depth, each over the ones before it.
  float depth = 0;
  // Bit n set: the camera draws objects on layer n.
  int cullingMask = ~0;

  // The screen's width over its height.
  static float aspect();
  // The first active and enabled camera tagged "MainCamera"; none when there is no such camera.
  static Camera* main();

  // (0, 0) is the view's bottom-left corner and (1, 1) its top-right; z is the distance in
  // front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
};

}  // namespace engine
