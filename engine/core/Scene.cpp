/*
 * Collects a scene's root objects by walking its slots, passing over empty slots, children and
 * objects already waiting to be destroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

// Defined here because deleting the owned objects needs the full GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  GetRootGameObjects(roots);
  return roots;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& roots) const {
  roots.clear();
  for (auto& slot : objects_)
    if (slot && !slot->ParentObject() && !slot->IsDestroyPending()) roots.push_back(slot.get());
}

}  // namespace engine
