// Marks a canvas whose elements take pointer hits, and finds the ones under a screen point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic under the pointer, with what orders it among the others.
struct RaycastResult {
  GameObject* gameObject;
  Graphic* graphic;
  Canvas* rootCanvas;
  int sortingOrder;  // the root canvas's
  int depth;         // drawing order within the root canvas; higher is drawn later, on top
};

class GraphicRaycaster : public Component {
 public:
  // Adds the hit targets of this object's canvas under the point (unordered). A world-space
  // canvas takes no hits: there is no camera to map the screen into it.
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
