// Builds UI objects in code, without templates.
#include "framework/ui/CanvasConstructor.h"

#include <memory>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Kelvo {

// The font lives for the process; this Ref reads as none once a new Player releases it.
engine::Ref<engine::Font> CanvasConstructor::defaultFont;

namespace {
constexpr float kLayoutSpacing = 7, kLayoutPadding = 3;

// The cast is unchecked, so the component must sit on an object made by CreateUI, whose transform
// is a RectTransform.
engine::RectTransform* RectOf(engine::Component* c) {
  return static_cast<engine::RectTransform*>(c->transform());
}

// Group must be a component with a `spacing` and a four-sided `padding`. The rectangle is returned
// instead of the group, because callers use it as the parent of the items to lay out.
template <typename Group>
engine::RectTransform* AddLayout(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* rect = nullptr;
  auto* group = CanvasConstructor::AddObject(name, parent, rect)->AddComponent<Group>();
  group->spacing = kLayoutSpacing;
  group->padding = {kLayoutPadding, kLayoutPadding, kLayoutPadding, kLayoutPadding};
  return rect;
}
}  // namespace

// The image may be gone by the time the toggle changes. The redraw is then skipped, but the event
// is still raised.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  if (engine::Image* flag = background.get()) {
    auto* rect = RectOf(flag);
    // Only the x anchors move: on gives 0 to 0.5, off gives 0.5 to 1, both over the full height.
    // AddToggle gives the flag a zero size delta, so it fills exactly that half.
    rect->anchorMin = {isOn ? 0.0f : 0.5f, 0};
    rect->anchorMax = {isOn ? 0.5f : 1.0f, 1};
    flag->color =
        isOn ? engine::Color::FromBytes(150, 220, 160) : engine::Color::FromBytes(215, 160, 160);
  }
  // Raised after the redraw, so a handler finds the new look in place and can still change it.
  OnChangeEvent.Raise(this, isOn);
}

// AddObject hands the rectangle back through `rect`, which must be filled before it can be
// stretched and kept as baseTran.
CanvasConstructor::CanvasConstructor(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* rect = nullptr;
  baseObject = AddObject(name, parent, rect);
  rect->Stretch();
  baseTran = rect;
}

engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& name,
                                                engine::RenderMode renderMode,
                                                engine::RectTransform*& rect) {
  // Created without a parent, unlike the objects from AddObject; a caller who wants it elsewhere
  // in the hierarchy has to move it.
  engine::GameObject* created = engine::GameObject::CreateUI(name);
  rect = static_cast<engine::RectTransform*>(created->transform());
  auto* canvas = created->AddComponent<engine::Canvas>();
  canvas->renderMode = renderMode;
  auto* scaler = created->AddComponent<engine::CanvasScaler>();
  // No reference resolution is set here, so the scaler keeps its own value unless the caller
  // changes it.
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  created->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

engine::RectTransform* CanvasConstructor::AddHorizontal(engine::Transform* parent) {
  return AddLayout<engine::HorizontalLayoutGroup>("Horizontal", parent);
}

engine::RectTransform* CanvasConstructor::AddVertical(engine::Transform* parent) {
  return AddLayout<engine::VerticalLayoutGroup>("Vertical", parent);
}

engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                 engine::RectTransform*& rect) {
  engine::GameObject* created = engine::GameObject::CreateUI(name, parent);
  // Relies on CreateUI giving the object a RectTransform. Anchors, pivot and size are left as
  // CreateUI made them, so callers set whatever layout they need afterwards.
  rect = static_cast<engine::RectTransform*>(created->transform());
  return created;
}

engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                 engine::RectTransform*& rect, const Anchor& anchor,
                                                 engine::Rect placement, float pivotX,
                                                 float pivotY) {
  engine::GameObject* created = AddObject(name, parent, rect);
  rect->pivot = {pivotX, pivotY};
  rect->anchorMin = {anchor[0], anchor[1]};
  rect->anchorMax = {anchor[2], anchor[3]};
  // Position and size are relative to the anchors. With anchors {0, 0, 1, 1}, a placement of all
  // zeros fills the parent; with {0, 1, 1, 1}, a height of 40 gives a strip 40 high across the
  // parent's width.
  rect->anchoredPosition = {placement.x, placement.y};
  rect->sizeDelta = {placement.width, placement.height};
  return created;
}

// For callers that don't need the rectangle; it can still be reached through the object's
// transform.
engine::GameObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                 const Anchor& anchor, engine::Rect placement,
                                                 float pivotX, float pivotY) {
  engine::RectTransform* rect = nullptr;
  return AddObject(name, parent, rect, anchor, placement, pivotX, pivotY);
}

// `height` becomes the size delta, so it is added to the height the anchors span. Anchors from (0,
// 0) to (1, 1) with height 0 fit the parent exactly; when both y anchors are equal, `height` is
// the text's whole height.
engine::Text* CanvasConstructor::AddText(engine::Transform* parent, engine::Vector2 anchorMin,
                                         engine::Vector2 anchorMax, float height) {
  return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, {0, 0, 0, height},
                 0.5f, 0.5f);
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, const Anchor& anchor,
                                         engine::Rect placement, float pivotX, float pivotY) {
  auto* text =
      AddObject("Text", parent, anchor, placement, pivotX, pivotY)->AddComponent<engine::Text>();
  // Tested for each text and not just once, because the reference can become empty again; the next
  // text then loads the font anew.
  if (!defaultFont) defaultFont = engine::Font::GetBuiltin("Arial.ttf");
  text->font = defaultFont;
  // The glyph size follows the rectangle, which is why no builder here sets a font size.
  text->resizeTextForBestFit = true;
  text->color = engine::Color::black();
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

engine::Button* CanvasConstructor::AddButton(engine::Transform* parent, const std::string& label,
                                             std::function<void()> onClick) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* created = AddObject("Button", parent, rect);
  // White at alpha 175 of 255, about 69 percent opaque, so what lies behind the button shows
  // through.
  created->AddComponent<engine::Image>()->color = engine::Color::FromBytes(255, 255, 255, 175);
  auto* button = created->AddComponent<engine::Button>();
  // The label is a child that fills the button. It is not handed back, so a caller who wants to
  // change it later must look it up among the button's children.
  AddText(rect, {0, 0}, {1, 1}, 0)->text = label;
  button->onClick.Subscribe(std::move(onClick));
  return button;
}

// Builds a grey toggle with two children, a coloured flag and a label, and ties them to a
// ChangeToggle that redraws the flag and passes changes on to `onChange`.
engine::Toggle* CanvasConstructor::AddToggle(engine::Transform* parent, const std::string& label,
                                             bool isOn,
                                             std::function<void(ChangeToggle*, bool)> onChange) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* created = AddObject("Toggle", parent, rect);
  created->AddComponent<engine::Image>()->color = {0.8f, 0.8f, 0.8f, 1};
  auto* toggle = created->AddComponent<engine::Toggle>();
  // OnChange alone sets the flag's colour; a transition of the toggle's own would tint the same
  // image, which is its target graphic below.
  toggle->transition = engine::Selectable::Transition::None;

  // Owned by the toggle's listener, so it lives as long as the toggle.
  auto look = std::make_shared<ChangeToggle>();
  engine::RectTransform* flagRect = nullptr;
  engine::GameObject* flag = AddObject("Flag", rect, flagRect);
  // With no extra size, the flag is exactly as large as the anchors that OnChange gives it.
  flagRect->sizeDelta = {0, 0};
  look->background = flag->AddComponent<engine::Image>();
  toggle->targetGraphic = look->background.get();

  // The label spans both halves, so it stays in place while the flag changes sides.
  engine::Text* text = AddText(rect, {0, 0}, {1, 1}, 0);
  text->text = label;
  look->label = text;

  // The order of these steps keeps the build silent. The state is set before the listener is
  // attached, OnChange is then called by hand to draw the first look, and `onChange` is subscribed
  // last. Subscribing it any earlier than that call would report the initial state as a change.
  toggle->set_isOn(isOn);
  toggle->onValueChanged.Subscribe([look](bool on) { look->OnChange(on); });
  look->OnChange(isOn);
  look->OnChangeEvent.Subscribe(std::move(onChange));
  return toggle;
}

engine::RectTransform* CanvasConstructor::AddRectView(engine::Transform* parent,
                                                      float contentHeight,
                                                      engine::RectTransform*& viewTran) {
  engine::GameObject* view = AddObject("RectView", parent, viewTran);
  // A pivot at the middle of the top edge; the view's anchors and size are left for the caller to
  // set through `viewTran`.
  viewTran->pivot = {0.5f, 1};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  // The view is its own viewport, so the image and mask added below belong to the same object that
  // scrolls.
  scroll->viewport = viewTran;
  view->AddComponent<engine::Image>()->color = {0.8f, 0.8f, 0.8f, 0.3f};
  // Clips the content to the view's image; without it, content taller than the view would be drawn
  // beyond its edges.
  view->AddComponent<engine::Mask>();

  engine::RectTransform* content = nullptr;
  AddObject("Content", viewTran, content);
  // Pivot and both y anchors lie at the top, so the size delta's height is the full height and a
  // later change of it grows or shrinks the content downwards. A contentHeight of 300 reaches 300
  // units below the view's top edge.
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, contentHeight};
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  scroll->content = content;
  return content;
}

engine::InputField* CanvasConstructor::AddInputField(engine::Transform* parent) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* created = AddObject("InputField", parent, rect);
  created->AddComponent<engine::Image>();
  auto* field = created->AddComponent<engine::InputField>();
  engine::Text* text = AddText(rect, {0, 0}, {1, 1}, 0);
  // Typed markup tags then appear as the characters they are and do not format the text.
  text->supportRichText = false;
  // The field shows what is typed through this text. No placeholder is made, so an empty field
  // shows nothing.
  field->textComponent = text;
  field->transition = engine::Selectable::Transition::None;
  return field;
}

}  // namespace Kelvo
