// Routes input to the UI; the first one enabled is the current one. Each frame it lets its
// input module turn the pointer into events.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class EventSystem : public Component {
 public:
  // None while no event system is enabled.
  static EventSystem* current();

  // Every hit target under the screen point, top-most first: a higher root canvas sorting order
  // first; within one root canvas, later in drawing order first; between root canvases of
  // equal order, the one later among the scene's objects (drawn later) first. Layouts are
  // arranged first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace engine
