/*
 * Builds one shared set of panels and lends it to every stone of the level. AttachTo gives each
 * stone a small dialog object of its own, and that object being active is the signal that the
 * stone is open. LateUpdate watches for this signal, raises the shared tap blockers and keeps the
 * panels over the stone; the buttons end in Close, which switches everything off again. Build must
 * come before AttachTo, because each stone's dialog copies the panel references.
 */
#include "game/dig/DiamondShovelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/scenes/SceneBuilding.h"

using engine::GameObject;
using engine::RectTransform;
using Kelvo::CanvasConstructor;

namespace {

constexpr CanvasConstructor::Anchor kStretch{0, 0, 1, 1};

engine::Button* AddButton(const std::string& name, engine::Transform* parent, engine::Rect at,
                          const std::string& sprite) {
  engine::Image* image = AddCanvasImage(name, parent, {0.5f, 0.5f, 0.5f, 0.5f}, at, sprite);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

// A panel centred on the follower with one button on it.
RectTransform* AddPanel(const std::string& name, RectTransform* follower, const std::string& sprite,
                        const std::string& buttonName, const std::string& buttonSprite,
                        engine::Button*& button) {
  engine::Image* panel =
      AddCanvasImage(name, follower, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 220, 150}, sprite);
  button = AddButton(buttonName, panel->transform(), {0, -28, 120, 80}, buttonSprite);
  // Panels start hidden, and Open does not show them: it raises only the follower that holds them,
  // so the choice between the two is left to the stone's dialog.
  panel->gameObject()->SetActive(false);
  return panel->rectTransform();
}

}  // namespace

DiamondShovelDialog* DiamondShovelDialog::Build(engine::Transform* canvas) {
  GameObject* root = CanvasConstructor::AddObject("DiamondShovelDialog", canvas, kStretch,
                                                  {0, 0, 0, 0}, 0.5f, 0.5f);
  auto* dialog = root->AddComponent<DiamondShovelDialog>();

  // Clear, but it takes the taps that fall beside the panels.
  engine::Image* outside = AddCanvasImage("Outside", root->transform(), kStretch, {0, 0, 0, 0}, "");
  // Only the alpha is cleared; the object still carries a button, so a tap on it reaches Close.
  outside->color.a = 0;
  auto* closeOutside = outside->gameObject()->AddComponent<engine::Button>();
  outside->gameObject()->SetActive(false);

  RectTransform* follower = nullptr;
  // Anchored to the canvas's lower left corner, so that LateUpdate can use screen coordinates as
  // its anchored position.
  CanvasConstructor::AddObject("Follower", root->transform(), follower, {0, 0, 0, 0}, {0, 0, 0, 0},
                               0.5f, 0.5f);
  follower->gameObject()->SetActive(false);

  engine::Button* use = nullptr;
  engine::Button* buy = nullptr;
  dialog->DialogImage = AddPanel("DialogImage", follower, "dialog_diamond", "UseDiamondShovel",
                                 "btn_diamond_use", use);
  dialog->DialogBuy = AddPanel("DialogBuy", follower, "dialog_no_diamond", "BuyDiamondShovel",
                               "btn_diamond_buy", buy);
  dialog->Outside = outside->gameObject();
  // A world object with a collider, unlike Outside, which is a canvas image: one stops taps on the
  // board, the other catches them for closing. Open and Close switch both together.
  GameObject* shield = PlaceObject("DiamondShovelDialogShield", {0, 0, kShieldZ});
  shield->AddComponent<engine::BoxCollider2D>()->size = {kShieldSize, kShieldSize};
  shield->SetActive(false);
  dialog->Shield = shield;
  dialog->Follower = follower;

  // The handlers hold a reference that they test before use, so a click after the dialog is gone
  // does nothing.
  engine::Ref<DiamondShovelDialog> self(dialog);
  use->onClick.Subscribe([self] {
    if (self) self->Use();
  });
  // There is nothing to buy here: the choice only closes the panel.
  for (engine::Button* close : {buy, closeOutside})
    close->onClick.Subscribe([self] {
      if (self) self->Close();
    });
  return dialog;
}

void DiamondShovelDialog::AttachTo(StoneController* stone) {
  GameObject* go = GameObject::Create("Dialog", stone->transform());
  // Must be inactive from the start, since LateUpdate takes any active dialog object for one the
  // player has just opened.
  go->SetActive(false);
  auto* dialog = go->AddComponent<DiamondShovelUseDialog>();
  dialog->DialogImage = DialogImage;
  dialog->DialogBuy = DialogBuy;
  // The offsets are copied into each dialog, as are the panels, so a later change here would not
  // reach stones already attached.
  dialog->UpPosY = kUpPosY;
  dialog->DownPosY = kDownPosY;
  stone->Dialog = dialog;
  dialogs_.emplace_back(dialog);
}

void DiamondShovelDialog::Use() {
  // Has to run before Close, which forgets the open stone. With none open, the button merely
  // closes the panels.
  if (open_) open_->Use();
  Close();
}

void DiamondShovelDialog::Close() {
  // The stone's own object must be switched off too, or the next LateUpdate would find it active
  // and open the panels again.
  if (open_) open_->gameObject()->SetActive(false);
  open_.reset();
  Outside->SetActive(false);
  Shield->SetActive(false);
  Follower->gameObject()->SetActive(false);
  DialogImage->gameObject()->SetActive(false);
  DialogBuy->gameObject()->SetActive(false);
}

void DiamondShovelDialog::Open(DiamondShovelUseDialog* dialog) {
  // A stone's tap opens its own dialog object; only one stands open.
  for (const auto& other : dialogs_)
    if (other && other.get() != dialog) other->gameObject()->SetActive(false);
  open_ = dialog;
  Outside->SetActive(true);
  Shield->SetActive(true);
  Follower->gameObject()->SetActive(true);
}

// Runs late in the frame, so a stone opened or moved during Update gets its panels placed in that
// same frame.
void DiamondShovelDialog::LateUpdate() {
  if (!open_ || !open_->gameObject()->activeSelf()) {
    // The open dialog has vanished or was switched off elsewhere, so it is dropped before looking
    // for another active one.
    open_.reset();
    for (const auto& dialog : dialogs_)
      if (dialog && dialog->gameObject()->activeSelf()) {
        Open(dialog.get());
        break;
      }
    if (!open_) {
      // Outside being active shows that the panels are still up; Close turns it off, so this
      // cleanup runs once rather than every idle frame.
      if (Outside->activeSelf()) Close();
      return;
    }
  }
  const engine::Camera* camera = engine::Camera::main();
  const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!camera || !canvas) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(open_->transform()->position());
  // Screen pixels become canvas units by dividing by the scale: at a scale factor of 1.5, a stone
  // at pixel (960, 540) puts the follower at (640, 360).
  Follower->anchoredPosition = {screen.x / canvas->scaleFactor(), screen.y / canvas->scaleFactor()};
}
