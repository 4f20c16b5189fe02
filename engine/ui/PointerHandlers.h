// The pointer events a UI component can receive, each by implementing its interface.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent on release when the pointer went down and came up over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
