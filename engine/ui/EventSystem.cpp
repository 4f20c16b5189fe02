// Routes input to the UI; the first one enabled is the current one.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {

namespace {
// Reads as none once its system is gone, also when a new Player starts.
Ref<EventSystem> currentSystem;
}  // namespace

EventSystem* EventSystem::current() { return currentSystem.get(); }

void EventSystem::OnEnable() {
  if (!currentSystem) currentSystem = this;
}

void EventSystem::OnDisable() {
  if (currentSystem == this) currentSystem.reset();
}

void EventSystem::Update() {
  if (currentSystem != this) return;
  auto* module = GetComponent<StandaloneInputModule>();
  if (module && module->isActiveAndEnabled()) module->Process();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  Canvas::ForceUpdateCanvases();
  std::vector<RaycastResult> hits;
  for (auto* raycaster : GameObject::FindObjectsOfType<GraphicRaycaster>())
    raycaster->Raycast(screenPoint, hits);
  std::map<const GameObject*, int> objectOrder;
  for (GameObject* go : GameObject::AllObjects()) objectOrder.emplace(go, objectOrder.size());
  std::sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.rootCanvas != b.rootCanvas)
      return objectOrder[a.rootCanvas->gameObject()] > objectOrder[b.rootCanvas->gameObject()];
    return a.depth > b.depth;
  });
  return hits;
}

}  // namespace engine
