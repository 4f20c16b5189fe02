// The input module that feeds the pointer to the event system: presses, releases and clicks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class StandaloneInputModule : public Component {
 public:
  // Keeps the module working without a focused window; the headless pointer is always
  // present, so the module works either way.
  bool forceModuleActive = false;

  // The event system's call each frame: this frame's press, then its release.
  void Process();

 private:
  void Press(Vector2 position);
  void Release(Vector2 position);

  PointerEventData pointer_;
  // The click handler under the press; a release over the same one clicks it.
  Ref<GameObject> clickCandidate_;
};

}  // namespace engine
