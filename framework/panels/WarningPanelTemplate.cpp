// Sizes are in units of the service canvas (800 x 600 reference, expanded to the screen).
#include "framework/panels/WarningPanelTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/panels/WarningPanel.h"
#include "framework/widgets/PointerClickHandler.h"

namespace Kelvo {

namespace {

constexpr engine::Color kNightCover = engine::Color::FromBytes(20, 33, 61, 150);
constexpr engine::Color kInk = engine::Color::FromBytes(74, 46, 25);
constexpr engine::Color kGold = engine::Color::FromBytes(255, 200, 61);

// The cast is unchecked: the object must have a RectTransform, so the root handed to
// BuildWarningPanel must be a UI object like the children made by CreateUI.
engine::RectTransform* RectOf(engine::GameObject& object) {
  return static_cast<engine::RectTransform*>(object.transform());
}

// `placement` holds an offset and a size, not a corner: x and y move the child from its anchor
// point, with the anchors left as CreateUI makes them. The check box's label at x 210, 340 wide,
// starts at 210 - 170 = 40, which is 10 beyond the edge of the 60 wide check box at 30.
engine::GameObject* AddCentred(const std::string& name, engine::GameObject& parent,
                               engine::Rect placement) {
  engine::GameObject* child = engine::GameObject::CreateUI(name, parent.transform());
  engine::RectTransform* rect = RectOf(*child);
  rect->anchoredPosition = {placement.x, placement.y};
  rect->sizeDelta = {placement.width, placement.height};
  return child;
}

engine::Image* AddImage(engine::GameObject& object, const std::string& sprite) {
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

engine::Text* AddText(engine::GameObject& object, int fontSize) {
  auto* text = object.AddComponent<engine::Text>();
  text->font = engine::Font::GetBuiltin("Arial.ttf");
  text->fontSize = fontSize;
  text->resizeTextForBestFit = true;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = kInk;
  // Text lets taps through, so a tap on a button's or panel's words lands on the graphic behind
  // them.
  text->raycastTarget = false;
  return text;
}

// Both buttons rest on the panel's lower edge: y -130 less half the height of 100 is -180, half of
// the panel's 360. At x -130 and 130 with a width of 170 they leave a gap of 90 between them.
engine::Button* AddButton(const std::string& name, engine::GameObject& box, float x,
                          const std::string& sprite) {
  engine::GameObject* object = AddCentred(name, box, {x, -130, 170, 100});
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = AddImage(*object, sprite);
  object->SetActive(false);
  return button;
}

}  // namespace

// The order of the root's children matters, since the animator picks them by index: "Panel" is 0
// and "Closed" is 1. A new child of the root placed before either would shift them; widgets inside
// "Panel" do not count.
void BuildWarningPanel(engine::GameObject& root) {
  RectOf(root)->Stretch();
  AddImage(root, "")->color = kNightCover;
  auto* box = root.AddComponent<Linker::WarningPanel>();

  engine::GameObject* panel = AddCentred("Panel", root, {0, 0, 600, 360});
  AddImage(*panel, "panel_warning");
  // Taps on the box itself are the box's own, not taps beside it.
  panel->AddComponent<Linker::PointerClickHandler>();
  box->panel = RectOf(*panel);

  engine::GameObject* title = AddCentred("Title", *panel, {0, 118, 440, 48});
  box->tigle_text = AddText(*title, 30);
  title->SetActive(false);

  engine::GameObject* message = AddCentred("Message", *panel, {0, 30, 500, 110});
  box->warning_text = AddText(*message, 30);
  message->SetActive(false);

  engine::GameObject* picture = AddCentred("Image", *panel, {0, 40, 120, 120});
  box->image = AddImage(*picture, "");
  picture->SetActive(false);

  engine::GameObject* check = AddCentred("Toggle", *panel, {-170, -40, 60, 60});
  auto* toggle = check->AddComponent<engine::Toggle>();
  toggle->targetGraphic = AddImage(*check, "check_box");
  engine::GameObject* mark = AddCentred("Checkmark", *check, {0, 0, 60, 60});
  toggle->graphic = AddImage(*mark, "check_mark");
  // The mark lies over the whole check box, so it must let taps through to the image below, the
  // toggle's target.
  mark->GetComponent<engine::Image>()->raycastTarget = false;
  engine::GameObject* label = AddCentred("Label", *check, {210, 0, 340, 56});
  box->toggle_text = AddText(*label, 26);
  // Overrides the centring from AddText, so that a short label begins next to the check box.
  box->toggle_text->alignment = engine::TextAnchor::MiddleLeft;
  box->toggle = toggle;
  check->SetActive(false);

  engine::GameObject* ring = AddCentred("ProgressIndicator", *panel, {0, -40, 72, 72});
  auto* fill = AddImage(*ring, "");
  // The fill amounts set by SetProgress and EndlessStep show only on a filled image.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->color = kGold;
  fill->raycastTarget = false;
  box->process_indicator = fill;
  ring->SetActive(false);

  box->accept_button = AddButton("Yes", *panel, -130, "btn_Yes");
  box->cancel_button = AddButton("No", *panel, 130, "btn_No");

  // "Hide" switches the box off at once (on to this empty child); the backdrop keeps the screen
  // until the box is destroyed.
  AddCentred("Closed", root, {0, 0, 0, 0})->SetActive(false);
  auto* animator = root.AddComponent<engine::Animator>();
  // Unscaled, so the box can open and close while the time scale is 0.
  animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
  animator->AddState("Show", {.length = 0.25f, .activeChild = 0});
  animator->AddState("Hide", {.length = 0.5f, .activeChild = 1});
  // WarningPanel sets these triggers by name, so the strings must match the ones used there.
  animator->AddTransition("Show", "Show");
  animator->AddTransition("Hide", "Hide");
  box->animator = animator;
}

}  // namespace Kelvo
