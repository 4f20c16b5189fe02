// Alpha and interaction switches for a whole UI subtree.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine
