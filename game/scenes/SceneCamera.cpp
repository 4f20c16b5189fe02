/*
 * Creates the tagged camera object ten units in front of the z = 0 plane and returns its camera.
 */
#include "game/scenes/SceneCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::Camera* AddSceneCamera() {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  go->transform()->localPosition = {0, 0, -10};
  auto* camera = go->AddComponent<engine::Camera>();
  // Half the visible height: y runs from -5 to 5.
  camera->orthographicSize = 5;
  return camera;
}
