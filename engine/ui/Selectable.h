// Base of the UI controls: whether it takes input (its own switch and every enclosing canvas
// group's), and how its target graphic shows normal, pressed and disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  // Its own switch and every enclosing enabled canvas group's, up to one that ignores its
  // parents.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows changes of `interactable` and of the canvas groups.
  void Update() override;

 private:
  void ShowState();
  bool pointerDown_ = false;
};

}  // namespace engine
