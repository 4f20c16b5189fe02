/*
 * Computes the visible rectangle as the camera position plus or minus a half extent. The static
 * queries look the camera up anew on each call, so they follow a change of camera, while MinWorld
 * and MaxWorld work on the camera they are given.
 */
#include "framework/screen/GetScreen.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Kelvo {

namespace {

// Callers that may run without a camera should use FindCamera and test for null, as Alignment
// does.
engine::Camera& SceneCamera() {
  engine::Camera* cam = GetScreen::FindCamera();
  assert(cam && "screen queries need a camera in the scene");
  return *cam;
}

// orthographicSize is half the visible height: size 5 at aspect 1.6 gives (8, 5, 0). The zero z
// leaves the corners at the camera's own depth.
engine::Vector3 HalfExtent(const engine::Camera& cam) {
  return {cam.orthographicSize * engine::Camera::aspect(), cam.orthographicSize, 0};
}

}  // namespace

engine::Camera* GetScreen::FindCamera() {
  if (engine::Camera* main = engine::Camera::main()) return main;
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  for (engine::Camera* cam : cameras)
    if (cam->gameObject()->name() == "Main Camera") return cam;
  // The order of allCameras decides here, as it does among several cameras sharing the name.
  return cameras.empty() ? nullptr : cameras.front();
}

engine::Vector3 GetScreen::MinWorld(const engine::Camera& cam) {
  return cam.transform()->position() - HalfExtent(cam);
}

engine::Vector3 GetScreen::MaxWorld(const engine::Camera& cam) {
  return cam.transform()->position() + HalfExtent(cam);
}

float GetScreen::left() { return MinWorld(SceneCamera()).x; }
float GetScreen::right() { return MaxWorld(SceneCamera()).x; }
float GetScreen::bottom() { return MinWorld(SceneCamera()).y; }
float GetScreen::top() { return MaxWorld(SceneCamera()).y; }
// Independent of the camera's position: a half extent of 8 gives a width of 16.
float GetScreen::width() { return 2 * HalfExtent(SceneCamera()).x; }
float GetScreen::height() { return 2 * HalfExtent(SceneCamera()).y; }

engine::Vector3 GetScreen::ScreenToWorldPoint(engine::Vector3 point) {
  return SceneCamera().ScreenToWorldPoint(point);
}

engine::Vector2 GetScreen::WorldToScreenPoint(engine::Vector3 point) {
  return SceneCamera().WorldToScreenPoint(point).xy();
}

}  // namespace Kelvo
