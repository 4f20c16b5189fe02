#include "game/menu/MainMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuDigButton.h"
#include "game/menu/MainMenuPlayButton.h"
#include "game/menu/PumbleMainMenu.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;

void BuildMainMenuScene(engine::Scene&) {
  AddEventSystem();

  engine::RectTransform* canvas = AddOverlayCanvas();
  AddBackground(canvas, "menu_back");
  // The canvas is 600 units high whatever the screen: the emblem fills the upper half and the
  // play button sits below it, apart.
  AddCanvasImage("Logo", canvas, {0.5f, 1, 0.5f, 1}, {0, -150, 480, 270}, "game_logo")
      ->raycastTarget = false;

  engine::Image* playImage =
      AddCanvasImage("Play", canvas, {0.5f, 0, 0.5f, 0}, {0, 170, 320, 200}, "btn_Play");
  auto* play = playImage->gameObject()->AddComponent<MainMenuPlayButton>();
  auto* button = playImage->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = playImage;
  engine::Ref<MainMenuPlayButton> target(play);
  button->onClick.Subscribe([target] {
    if (target) target->Click();
  });

  // Beside it, the way into the dig mode.
  engine::Image* digImage =
      AddCanvasImage("DigMode", canvas, {0.5f, 0, 0.5f, 0}, {290, 150, 200, 130}, "btn_DigMode");
  auto* dig = digImage->gameObject()->AddComponent<MainMenuDigButton>();
  auto* digButton = digImage->gameObject()->AddComponent<engine::Button>();
  digButton->targetGraphic = digImage;
  engine::Ref<MainMenuDigButton> digTarget(dig);
  digButton->onClick.Subscribe([digTarget] {
    if (digTarget) digTarget->Click();
  });

  // The menu has no camera: the host stands on the canvas, bottom left, beside the play button
  // even on a 4:3 screen.
  engine::SkeletonAnimation* figure =
      AddCanvasFigure("Pumble", canvas, {0, 0, 0, 0}, {135, 170, 210, 280}, "Pumble");
  figure->gameObject()->AddComponent<PumbleMainMenu>()->Animator = figure;

  // The shop, bottom right, across from the host.
  AddCanvasImage("Shop", canvas, {1, 0, 1, 0}, {-100, 100, 130, 130}, "btn_Shop")
      ->gameObject()
      ->AddComponent<Kelvo::SceneManagement::GoToSceneButton>()
      ->target = Kelvo::Scenes::Shop;

  GameObject::Create("MainMenuController")->AddComponent<MainMenuController>();
  AddSettingsPanel(canvas);
  AddQuitMenu();
}
