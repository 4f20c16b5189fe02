// Base of the UI elements that are drawn.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const {
  for (GameObject* go = gameObject(); go; go = go->ParentObject())
    for (auto* canvas : go->GetComponents<Canvas>())
      if (canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  // Masks clip all the way up; canvas groups count up to one that ignores its parents.
  bool groupsDone = false;
  for (GameObject* go = gameObject(); go; go = go->ParentObject()) {
    auto* mask = go->GetComponent<Mask>();
    if (mask && mask->isActiveAndEnabled()) {
      auto* rt = dynamic_cast<RectTransform*>(go->transform());
      if (rt && !rt->screenRect().Contains(screenPoint)) return false;
    }
    auto* group = go->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !groupsDone) {
      if (!group->blocksRaycasts) return false;
      groupsDone = group->ignoreParentGroups;
    }
  }
  return true;
}

}  // namespace engine
