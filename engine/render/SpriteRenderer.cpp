#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool SpriteRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const Vector3 at = transform()->position();
  for (const Camera* camera : GameObject::FindObjectsOfType<Camera>()) {
    const Vector3 seen = camera->WorldToViewportPoint(at);
    if (seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) return true;
  }
  return false;
}

}  // namespace engine
