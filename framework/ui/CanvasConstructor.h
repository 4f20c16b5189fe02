// Builds UI objects in code, without templates, with fixed defaults so that code-built windows
// look alike. An instance is the root of one code-built window; the builders are static.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Kelvo {

class CanvasConstructor {
 public:
  // The look of one code-built toggle: its flag covers the left half in green while on, the
  // right half in red while off.
  class ChangeToggle {
   public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Event<ChangeToggle*, bool> OnChangeEvent;

    // Shows the state, then raises OnChangeEvent.
    void OnChange(bool isOn);
  };

  // Min x, min y, max x, max y.
  using Anchor = std::array<float, 4>;

  // A root object `name` under `parent`, stretched over it.
  CanvasConstructor(const std::string& name, engine::Transform* parent);

  engine::Ref<engine::GameObject> baseObject;
  engine::Ref<engine::RectTransform> baseTran;
  // The built-in font, loaded by the first text and kept for the process.
  static engine::Ref<engine::Font> defaultFont;

  // An object `name` with a rectangle (handed back in `rect`), a canvas of `renderMode`, a scaler
  // that scales with the screen and expands so the canvas is never smaller than the reference
  // resolution, and a graphic raycaster.
  static engine::Canvas* CreateCanvas(const std::string& name, engine::RenderMode renderMode,
                                      engine::RectTransform*& rect);
  // A row or column with spacing 7 and padding 3 on every side.
  static engine::RectTransform* AddHorizontal(engine::Transform* parent);
  static engine::RectTransform* AddVertical(engine::Transform* parent);
  static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent,
                                       engine::RectTransform*& rect);
  // Then pivot, anchors, anchored position (rect x, y) and size delta (rect width, height), in
  // that order.
  static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent,
                                       engine::RectTransform*& rect, const Anchor& anchor,
                                       engine::Rect placement, float pivotX, float pivotY);
  static engine::GameObject* AddObject(const std::string& name, engine::Transform* parent,
                                       const Anchor& anchor, engine::Rect placement, float pivotX,
                                       float pivotY);
  static engine::Text* AddText(engine::Transform* parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, float height);
  // "Text" in the default font, best fit, black, centred.
  static engine::Text* AddText(engine::Transform* parent, const Anchor& anchor,
                               engine::Rect placement, float pivotX, float pivotY);
  static engine::Button* AddButton(engine::Transform* parent, const std::string& label,
                                   std::function<void()> onClick);
  // `onChange` hears changes after the build, not the initial state.
  static engine::Toggle* AddToggle(engine::Transform* parent, const std::string& label, bool isOn,
                                   std::function<void(ChangeToggle*, bool)> onChange);
  // A vertical scroll view (handed back in `viewTran`) whose content, `contentHeight` high,
  // spans its width at its top edge; returns the content.
  static engine::RectTransform* AddRectView(engine::Transform* parent, float contentHeight,
                                            engine::RectTransform*& viewTran);
  static engine::InputField* AddInputField(engine::Transform* parent);
};

}  // namespace Kelvo
