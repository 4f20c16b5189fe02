// What a pointer event tells its handler: where the pointer is, where it went down, and the
// object that took the press.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct PointerEventData {
  Vector2 position;       // screen pixels from the bottom-left corner
  Vector2 pressPosition;  // where the current press began
  Ref<GameObject> pointerPress;
};

}  // namespace engine
