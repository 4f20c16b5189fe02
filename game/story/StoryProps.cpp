/*
 * Small factories that create a GameObject, place it, add the component it needs and hand back a
 * raw pointer, so that a scene can go on adjusting the result. Places are local: with a parent
 * they are offsets from it, without one they are world positions. Depth orders the picture, with
 * the camera at -10, figures at 0 and the backdrop at 10.
 */
#include "game/story/StoryProps.h"

using namespace engine;

namespace StoryProps {

namespace {
// Drawn far behind the figures, which stand at depth 0.
constexpr float kBackdropDepth = 10;
// Negative, so that the camera stands on the other side of the figures from the backdrop, 20 units
// in front of it.
constexpr float kCameraDistance = -10;
}  // namespace

SpriteRenderer* Backdrop(const std::string& sprite, float scale) {
  GameObject* go = GameObject::Create("Background");
  go->transform()->localPosition = {0, 0, kBackdropDepth};
  go->transform()->localScale = {scale, scale, 1};
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  return renderer;
}

SpriteRenderer* Sprite(const std::string& name, const std::string& sprite, Vector3 at,
                       Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  return renderer;
}

SkeletonAnimation* Figure(const std::string& name, const std::string& skeleton, Vector3 at,
                          Transform* parent, const std::string& pose) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  auto* figure = go->AddComponent<SkeletonAnimation>();
  figure->skeletonDataName = skeleton;
  // The skeleton is named before its state is asked for, as the pose is one of that skeleton's
  // animations. With an empty pose no animation is started here, and the caller can start its own.
  if (!pose.empty()) figure->state().SetAnimation(0, pose, true);
  return figure;
}

ParticleSystem* Effect(const std::string& name, Vector3 at, Transform* parent, float duration,
                       bool loop) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  auto* effect = go->AddComponent<ParticleSystem>();
  effect->duration = duration;
  // The lifetime is the same for every effect made here; callers vary only the duration and the
  // looping.
  effect->startLifetime = 0.6f;
  effect->loop = loop;
  return effect;
}

Transform* Point(const std::string& name, Vector3 at, Transform* parent) {
  Transform* point = GameObject::Create(name, parent)->transform();
  point->localPosition = at;
  return point;
}

Camera* MainCamera(Vector3 at, float size) {
  GameObject* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  // The depth of `at` is ignored: {3, 2, 5} puts the camera at {3, 2, -10}.
  go->transform()->localPosition = {at.x, at.y, kCameraDistance};
  auto* camera = go->AddComponent<Camera>();
  camera->orthographicSize = size;
  return camera;
}

Camera* CameraOnRig(GameObject* rig, float size) {
  Camera* camera = MainCamera({}, size);
  // Passing false keeps the local position, which now counts from the rig: with an unscaled,
  // unrotated rig at {4, 1, 0} the camera stands at {4, 1, -10}. Keeping the world position
  // instead would leave the camera off the rig's centre. `rig` must not be null.
  camera->transform()->SetParent(rig->transform(), false);
  return camera;
}

}  // namespace StoryProps
