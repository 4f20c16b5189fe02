#include "game/menu/MainMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuPlayButton.h"
#include "game/menu/PumbleMainMenu.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;

namespace {

engine::Image* AddImage(const std::string& name, engine::Transform* parent,
                        const CanvasConstructor::Anchor& anchor, engine::Rect placement,
                        const std::string& sprite) {
  auto* image = CanvasConstructor::AddObject(name, parent, anchor, placement, 0.5f, 0.5f)
                    ->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();

  engine::RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  engine::RectTransform* backRect = nullptr;
  CanvasConstructor::AddObject("Background", canvas, backRect);
  backRect->Stretch();
  auto* background = backRect->gameObject()->AddComponent<engine::Image>();
  background->sprite = "menu_back";
  background->raycastTarget = false;
  // The canvas is 600 units high whatever the screen: the emblem fills the upper half and the
  // play button sits below it, apart.
  AddImage("Logo", canvas, {0.5f, 1, 0.5f, 1}, {0, -150, 480, 270}, "game_logo")->raycastTarget =
      false;

  engine::Image* playImage =
      AddImage("Play", canvas, {0.5f, 0, 0.5f, 0}, {0, 170, 320, 200}, "btn_Play");
  auto* play = playImage->gameObject()->AddComponent<MainMenuPlayButton>();
  auto* button = playImage->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = playImage;
  engine::Ref<MainMenuPlayButton> target(play);
  button->onClick.Subscribe([target] {
    if (target) target->Click();
  });

  // The menu has no camera: the host stands on the canvas, bottom left, beside the play button
  // even on a 4:3 screen.
  GameObject* host = CanvasConstructor::AddObject("Pumble", canvas, {0, 0, 0, 0},
                                                  {135, 170, 210, 280}, 0.5f, 0.5f);
  auto* figure = host->AddComponent<engine::SkeletonAnimation>();
  figure->skeletonDataName = "Pumble";
  host->AddComponent<PumbleMainMenu>()->Animator = figure;

  GameObject::Create("MainMenuController")->AddComponent<MainMenuController>();
  AddSettingsPanel(canvas);
  AddQuitMenu();
}
