/*
 * Picks cameras and converts between world and screen points. Cameras join a live list in OnEnable
 * and leave it in OnDisable; main and allCameras read that list and skip those about to be
 * destroyed, and Drawing builds on allCameras. ScreenToWorldPoint undoes WorldToScreenPoint, so a
 * change to the arithmetic of one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

float Camera::aspect() {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

namespace {

// Destroyed cameras stay listed until the frame's end, but no longer count.
bool Going(const Camera* camera) {
  return camera->IsDestroyPending() || camera->gameObject()->IsDestroyPending();
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : LiveList<Camera>::Snapshot())
    if (!Going(camera) && camera->gameObject()->CompareTag("MainCamera")) return camera;
  return nullptr;
}

// The enabled cameras are listed as they are enabled, so finding them walks no objects.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  LiveList<Camera>::SnapshotInto(cameras);
  std::erase_if(cameras, Going);
  // Stable, so cameras of equal depth keep their list order; Drawing walks backwards, so the later
  // of them wins.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::Drawing(int layer) {
  const std::vector<Camera*> cameras = allCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->Draws(layer)) return *it;
  return nullptr;
}

// With orthographicSize 5, an aspect of 2 and the camera at the origin, the view is 20 by 10
// units, so world (5, 2.5) gives (0.75, 0.75), which is pixel (600, 300) on an 800 by 400 screen.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform()->position();
  const float height = 2 * orthographicSize;
  return {(world.x - eye.x) / (height * aspect()) + 0.5f, (world.y - eye.y) / height + 0.5f,
          world.z - eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
          v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform()->position();
  const float height = 2 * orthographicSize;
  return {eye.x + (screen.x / static_cast<float>(Screen::width()) - 0.5f) * height * aspect(),
          eye.y + (screen.y / static_cast<float>(Screen::height()) - 0.5f) * height,
          eye.z + screen.z};
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

}  // namespace engine
