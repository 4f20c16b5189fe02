// Finds the graphics of a canvas under a screen point.
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Walk {
  const Canvas* canvas;
  Canvas* root;
  Vector2 point;
  std::vector<RaycastResult>& results;
  int depth = 0;

  // Depth-first over the whole root canvas, so nested canvases share one drawing order;
  // later siblings are drawn after, on top of, earlier ones.
  void Visit(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      int order = depth++;
      if (!g->raycastTarget || g->canvas() != canvas) continue;
      RectTransform* rt = g->rectTransform();
      if (!rt || !rt->screenRect().Contains(point) || !g->Raycast(point)) continue;
      results.push_back({go, g, root, root->sortingOrder, order});
    }
    for (GameObject* child : go->ChildObjects()) Visit(child);
  }
};
}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Canvas* root = canvas->rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return;
  Walk{canvas, root, screenPoint, results}.Visit(root->gameObject());
}

// Listed while enabled, so that a tap finds the raycasters without walking every object.
void GraphicRaycaster::OnEnable() { LiveList<GraphicRaycaster>::Add(this); }
void GraphicRaycaster::OnDisable() { LiveList<GraphicRaycaster>::Remove(this); }

}  // namespace engine
