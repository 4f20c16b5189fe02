// A scene camera looking down the z axis with an orthographic view: `orthographicSize` is half
// the view's height in world units, and the view is as wide as the screen's aspect makes it.
// Every camera covers the whole screen; cameras draw by rising `depth`, so a later one's
// picture lies over an earlier one's.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float depth = 0;
  // Bit n set: objects on layer n are drawn by this camera.
  int cullingMask = ~0;

  // The screen's width over its height.
  static float aspect();
  // The first active and enabled camera tagged "MainCamera"; none when there is no such camera.
  static Camera* main();
  // Active and enabled cameras in drawing order: by rising depth, equal depths as found.
  static std::vector<Camera*> allCameras();
  // The camera whose picture of the layer is on top: the last in drawing order whose culling
  // mask holds the layer; none when no camera draws it.
  static Camera* Drawing(int layer);

  bool Draws(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u);
  }

  // (0, 0) is the view's bottom-left corner and (1, 1) its top-right; z is the distance in
  // front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // Screen pixels from the bottom-left corner; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point shown at the screen point, `screen.z` in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Kept in a list of live cameras, so the renderers' visibility is checked without walking
  // the scenes.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
