#include "game/dig/GameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/board/LevelBuilder.h"
#include "game/critters/CritterTemplates.h"
#include "game/critters/Parrot.h"
#include "game/dig/BigBoard.h"
#include "game/dig/DiamondShovelDialog.h"
#include "game/dig/GameController.h"
#include "game/duel/DuelSceneBuilding.h"
#include "game/duel/GoButton.h"
#include "game/hero/RuvoController.h"
#include "game/levels/LevelEnums.h"
#include "game/props/UpPanel.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using engine::Vector3;
using Kelvo::CanvasConstructor;

namespace {

// The level files lay cells out in hundredths of a world unit, as in the duels.
constexpr float kBoardScale = 0.01f;
constexpr const char* kBigBoardTemplate = "Game/BigBoard";
// The counters' text size on the top panel.
constexpr int kCounterFontSize = 40;

// The moving board lies over the upper rows of the widest boards (6 rows from y 1.875 down,
// 0.75 apart): its contact reaches from just above the third row's lower edge to the top row,
// and its picture a little further, so the covered cells are hidden whole.
void BuildBigBoard(GameObject& root, const engine::Ref<DigContext>& context) {
  root.transform()->localPosition = {0, BigBoard::kCoveringY, 0};
  root.AddComponent<engine::Rigidbody2D>();
  auto* contact = root.AddComponent<engine::BoxCollider2D>();
  contact->isTrigger = true;
  contact->size = {8.6f, 1.9f};
  root.AddComponent<BigBoard>()->Context = context;
  GameObject* picture = PlaceObject("Picture", {0, 0.2f, -0.3f}, root.transform());
  picture->AddComponent<engine::SpriteRenderer>()->sprite = "big_board";
  // In front of the stones it hides, so a tap on the board opens none of them.
  picture->AddComponent<engine::BoxCollider2D>()->size = {9, 2.4f};
}

// Perched right of the board; its loop sweeps over the whole field and back, washing the cells
// it touches on the way.
Parrot* AddParrot() {
  GameObject* go = PlaceObject("Parrot", {6.8f, 1.2f, -0.6f});
  auto* parrot = go->AddComponent<Parrot>();
  parrot->Animator = AddSkeleton(go, "Parrot");
  go->AddComponent<engine::Rigidbody2D>();
  auto* body = go->AddComponent<engine::CircleCollider2D>();
  body->radius = 0.4f;
  body->isTrigger = true;
  const Vector3 loop[] = {{4, 3.2f, -0.6f},   {-1, 2.2f, -0.6f}, {-5, 1, -0.6f},
                          {-3, -2.6f, -0.6f}, {2, -1.5f, -0.6f}, {5, 0.5f, -0.6f}};
  int n = 0;
  for (const Vector3& at : loop)
    parrot->Path.emplace_back(PlaceObject("ParrotPoint_" + std::to_string(n++), at)->transform());
  return parrot;
}

// One counter of the top panel: its icon and its number beside it.
engine::Text* AddCounter(const std::string& name, engine::Transform* panel, float x,
                         const std::string& icon) {
  AddCanvasImage(name + "Icon", panel, {0.5f, 0.5f, 0.5f, 0.5f}, {x - 45, 0, 64, 64}, icon)
      ->raycastTarget = false;
  engine::Text* text =
      CanvasConstructor::AddText(panel, {0.5f, 0.5f, 0.5f, 0.5f}, {x + 30, 0, 90, 60}, 0.5f, 0.5f);
  text->gameObject()->set_name(name);
  text->fontSize = kCounterFontSize;
  text->raycastTarget = false;
  return text;
}

struct TopPanel {
  UpPanel* panel;
  engine::Text *treasure, *coins, *shovels, *diamonds;
};

// The counters on a plate at the top; its animator hides the plate during the wave.
TopPanel AddTopPanel(engine::Transform* canvas) {
  GameObject* root = CanvasConstructor::AddObject("UpPanel", canvas, {0.5f, 1, 0.5f, 1},
                                                  {0, -55, 680, 96}, 0.5f, 0.5f);
  engine::Image* plate =
      AddCanvasImage("Plate", root->transform(), {0, 0, 1, 1}, {0, 0, 0, 0}, "dig_up_panel");
  plate->raycastTarget = false;
  CanvasConstructor::AddObject("Away", root->transform(), {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
  auto* animator = root->AddComponent<engine::Animator>();
  animator->AddState("Shown", {.length = 0.5f, .activeChild = 0});
  animator->AddState("Hidden", {.length = 0.5f, .activeChild = 1});
  animator->AddTransition("Show", "Shown");
  animator->AddTransition("Hide", "Hidden");
  auto* up = root->AddComponent<UpPanel>();
  up->_Animator = animator;
  engine::Transform* p = plate->transform();
  return {up, AddCounter("TreasureText", p, -240, "dig_treasure"),
          AddCounter("CoinText", p, -80, "coin"), AddCounter("ShovelText", p, 80, "shovel"),
          AddCounter("DiamondShovelText", p, 240, "diamond_shovel")};
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  CritterTemplates::Register();
  AddSceneCamera();
  // Everything below reaches the running dig mode through the scene's context alone.
  auto* context = GameObject::Create("DigContext")->AddComponent<DigContext>();
  const engine::Ref<DigContext> sceneContext(context);
  engine::Resources::RegisterTemplate(
      kBigBoardTemplate, [sceneContext](GameObject& root) { BuildBigBoard(root, sceneContext); });
  AddEventSystem();

  auto* builder = PlaceObject("Board", {0, 0, 0})->AddComponent<LevelBuilder>();
  builder->transform()->localScale = {kBoardScale, kBoardScale, 1};
  builder->Context = context;
  builder->BigBoard = kBigBoardTemplate;

  GameObject* ruvo = PlaceObject("Ruvo", {-5.8f, -2.6f, -0.5f});
  auto* hero = ruvo->AddComponent<RuvoController>();
  hero->Animator = AddSkeleton(ruvo, "Ruvo");
  hero->Col = AddDiggerBody(ruvo);
  hero->lvl = builder;

  PumbleGame* pumble = AddDuelHost({-6.6f, 1.6f, -0.5f});
  Parrot* parrot = AddParrot();

  // The background is drawn through the camera, behind the board and the figures; the other
  // canvas lies over them.
  engine::Image* background = AddBackground(AddBackgroundCanvas(), "beach_back_1");
  engine::RectTransform* canvas = AddOverlayCanvas();
  TopPanel top = AddTopPanel(canvas);
  engine::Button* go = AddDuelButton("Go", canvas, {1, 0, 1, 0}, {-110, 90, 180, 120});
  auto* goButton = go->gameObject()->AddComponent<GoButton>();
  goButton->Context = context;
  const engine::Ref<GoButton> goRef(goButton);
  go->onClick.Subscribe([goRef] {
    if (goRef) goRef->Dig();
  });
  DiamondShovelDialog* dialog = DiamondShovelDialog::Build(canvas);

  auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
  controller->Context = context;
  controller->BackgroundVisible = background;
  for (int i = 0; i < kBackgroundCount; ++i)
    controller->BackSprite.push_back("beach_back_" + std::to_string(i + 1));
  controller->Ruvo = hero;
  controller->Pumble = pumble;
  controller->_Parrot = parrot;
  controller->Builder = builder;
  controller->TreasureText = top.treasure;
  controller->CoinText = top.coins;
  controller->ShovelText = top.shovels;
  controller->DiamondShovelText = top.diamonds;
  controller->GoButton = go;
  controller->_UpPanel = top.panel;
  controller->ShovelDialog = dialog;
  AddPausePanel(canvas);
}
