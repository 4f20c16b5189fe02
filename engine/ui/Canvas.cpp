// The root of a UI tree: how it is drawn and its place among the other canvases.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

namespace {
void ArrangeSubtree(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  for (auto* group : go->GetComponents<HorizontalOrVerticalLayoutGroup>())
    if (group->enabled()) group->ArrangeChildren();
  for (GameObject* child : go->ChildObjects()) ArrangeSubtree(child);
}
}  // namespace

bool Canvas::isRootCanvas() const {
  GameObject* parent = gameObject()->ParentObject();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* go = gameObject()->ParentObject(); go; go = go->ParentObject())
    if (auto* canvas = go->GetComponent<Canvas>()) root = canvas;
  return root;
}

float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Rect Canvas::pixelRect() const {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() {
  for (auto* canvas : GameObject::FindObjectsOfType<Canvas>())
    if (canvas->isRootCanvas()) canvas->ArrangeLayouts();
}

void Canvas::LateUpdate() {
  if (isRootCanvas()) ArrangeLayouts();
}

void Canvas::ArrangeLayouts() { ArrangeSubtree(gameObject()); }

}  // namespace engine
