// A scene object in the ordered-views registry.
#include "framework/views/OrderedGameObject.h"

#include "engine/core/GameObject.h"
#include "framework/views/OrderedViewsManager.h"

namespace Kelvo {

void OrderedGameObject::OnEnable() {
  if (!ignoreNext) OrderedViewsManager::AddView(this, order);
  ignoreNext = false;
}

void OrderedGameObject::OnDisable() {
  if (!ignoreNext) OrderedViewsManager::RemoveView(this);
  ignoreNext = false;
}

void OrderedGameObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  // Arm the flag only for a real change: a show of a shown object enables nothing, and the
  // flag left set would swallow the scene's next disable, keeping a closed view on top.
  if (gameObject()->activeSelf() == visible) return;
  ignoreNext = true;
  gameObject()->SetActive(visible);
}

}  // namespace Kelvo
