// Routes input to the UI; the first one enabled is the current one.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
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
  for (auto* raycaster : LiveList<GraphicRaycaster>::Snapshot())
    // Destroyed raycasters stay listed until the frame's end, but take no more hits.
    if (!raycaster->IsDestroyPending() && !raycaster->gameObject()->IsDestroyPending())
      raycaster->Raycast(screenPoint, hits);
  // Root canvases of equal sorting order rank by their objects' order across the scenes; it is
  // looked up only for the few canvases hit, and only when more than one is.
  std::vector<std::pair<const GameObject*, int>> canvasOrder;
  for (const RaycastResult& hit : hits) {
    const GameObject* go = hit.rootCanvas->gameObject();
    if (std::ranges::find(canvasOrder, go, &std::pair<const GameObject*, int>::first) ==
        canvasOrder.end())
      canvasOrder.emplace_back(go, 0);
  }
  if (canvasOrder.size() > 1) {
    int index = 0;
    for (GameObject* go : GameObject::AllObjects()) {
      for (auto& [canvas, order] : canvasOrder)
        if (canvas == go) order = index;
      ++index;
    }
  }
  const auto orderOf = [&](const Canvas* canvas) {
    return std::ranges::find(canvasOrder, canvas->gameObject(),
                             &std::pair<const GameObject*, int>::first)
        ->second;
  };
  std::sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.rootCanvas != b.rootCanvas) return orderOf(a.rootCanvas) > orderOf(b.rootCanvas);
    return a.depth > b.depth;
  });
  return hits;
}

}  // namespace engine
