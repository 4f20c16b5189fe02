#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

float Camera::aspect() {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Camera* Camera::main() {
  for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
  return nullptr;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform()->position();
  const float height = 2 * orthographicSize;
  return {(world.x - eye.x) / (height * aspect()) + 0.5f, (world.y - eye.y) / height + 0.5f,
          world.z - eye.z};
}

}  // namespace engine
