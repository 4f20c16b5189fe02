#include "game/duel/Game2Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/critters/CritterTemplates.h"
#include "game/board/LevelBuilder2.h"
#include "game/dice/Dice.h"
#include "game/dice/DiceShovel.h"
#include "game/dice/DieTemplate.h"
#include "game/duel/Bar.h"
#include "game/duel/DuelPrefs.h"
#include "game/duel/GameController2.h"
#include "game/duel/GoButton.h"
#include "game/duel/HandTutorial.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/levels/LevelEnums.h"
#include "game/pirate/Pirate.h"
#include "game/scale/Libra.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using engine::Vector3;
using Kelvo::CanvasConstructor;

namespace {

// The level files lay cells out in hundredths of a world unit, so a cell is about one unit
// wide and the diggers' speed of 7 units a second crosses a board in a second or two.
constexpr float kBoardScale = 0.01f;

GameObject* At(const std::string& name, Vector3 position, engine::Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = position;
  return go;
}

engine::SkeletonAnimation* AddSkeleton(GameObject* go, const std::string& data) {
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = data;
  return skeleton;
}

// A digger's body: a kinematic body to move and a trigger that digs, off until its run.
engine::Collider2D* AddDiggerBody(GameObject* go) {
  go->AddComponent<engine::Rigidbody2D>();
  auto* col = go->AddComponent<engine::CircleCollider2D>();
  col->radius = 0.35f;
  col->isTrigger = true;
  col->set_enabled(false);
  return col;
}

// A digger's shovel bar on its tray.
Bar* AddBar(const std::string& name, Vector3 position, const std::string& tray) {
  GameObject* go = At(name, position);
  go->AddComponent<engine::SpriteRenderer>()->sprite = tray;
  auto* bar = go->AddComponent<Bar>();
  bar->BarUnit = "Game2/ShovelUnit";
  bar->_Bar = bar->transform();
  return bar;
}

// The die thrown above the hero's side; a pirate's throw mirrors it to the right.
void BuildBeachDie(GameObject& root) {
  root.transform()->localPosition = {-3.2f, 2.2f, -1};
  auto* die = BuildDie<Dice, DiceShovel>(root);
  die->RuvoIcon = "dice_shovel_ruvo";
  die->PirateIcon = "dice_shovel_pirate";
}

void BuildShovelUnit(GameObject& root) { root.AddComponent<engine::Image>()->sprite = "shovel"; }

engine::Button* AddButton(const std::string& name, engine::Transform* canvas,
                          const CanvasConstructor::Anchor& anchor, engine::Rect placement) {
  GameObject* go = CanvasConstructor::AddObject(name, canvas, anchor, placement, 0.5f, 0.5f);
  go->AddComponent<engine::Image>()->sprite = "btn_" + name;
  return go->AddComponent<engine::Button>();
}

}  // namespace

void BuildGame2Scene(engine::Scene&) {
  CritterTemplates::Register();
  engine::Resources::RegisterTemplate("Game2/Dice", BuildBeachDie);
  engine::Resources::RegisterTemplate("Game2/ShovelUnit", BuildShovelUnit);

  AddSceneCamera();
  // Everything below reaches the running duel through the scene's context alone.
  auto* context = GameObject::Create("DuelContext")->AddComponent<DuelContext>();

  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();

  auto* builder = At("Board", {0, 0, 0})->AddComponent<LevelBuilder2>();
  builder->transform()->localScale = {kBoardScale, kBoardScale, 1};
  builder->Context = context;

  GameObject* ruvo = At("Ruvo", {-4.6f, -2.4f, -0.5f});
  auto* hero = ruvo->AddComponent<RuvoController2>();
  hero->Animator = AddSkeleton(ruvo, "Ruvo");
  hero->Col = AddDiggerBody(ruvo);
  hero->lvl = builder;

  Bar* ruvoBar = AddBar("RuvoBar", {-4.6f, 3.9f, 0}, "bar_ruvo");
  Bar* pirateBar = AddBar("PirateBar", {4.6f, 3.9f, 0}, "bar_pirate");

  GameObject* pirateObject = At("Pirate", {4.6f, -2.4f, -0.5f});
  auto* pirate = pirateObject->AddComponent<Pirate>();
  pirate->Animator = AddSkeleton(pirateObject, "Pirate");
  pirate->Col = AddDiggerBody(pirateObject);
  pirate->lvl = builder;
  pirate->PirateBar = pirateBar;
  pirate->Context = context;

  GameObject* host = At("Pumble", {-6.2f, 1.8f, -0.5f});
  auto* pumble = host->AddComponent<PumbleGame>();
  pumble->Animator = AddSkeleton(host, "Pumble");

  GameObject* scale = At("Libra", {0, 3.4f, 0});
  auto* libra = scale->AddComponent<Libra>();
  libra->_Animator = AddSkeleton(scale, "Libra");
  libra->Context = context;
  GameObject* panRuvo = At("LibraRuvo", {-1.3f, -0.2f, 0}, scale->transform());
  GameObject* panPirate = At("LibraPirate", {1.3f, -0.2f, 0}, scale->transform());

  // The background is drawn through the camera, behind the board and the figures; the other
  // canvas lies over them. Neither picture takes taps.
  engine::RectTransform* backCanvas = nullptr;
  CanvasConstructor::CreateCanvas("BackgroundCanvas", engine::RenderMode::ScreenSpaceCamera,
                                  backCanvas);
  engine::RectTransform* backRect = nullptr;
  CanvasConstructor::AddObject("Background", backCanvas, backRect);
  backRect->Stretch();
  auto* background = backRect->gameObject()->AddComponent<engine::Image>();
  background->raycastTarget = false;
  engine::RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  auto* picture = CanvasConstructor::AddObject("LevelPicture", canvas, {0.5f, 1, 0.5f, 1},
                                               {0, -70, 120, 120}, 0.5f, 0.5f)
                      ->AddComponent<engine::Image>();
  picture->raycastTarget = false;
  engine::Button* go = AddButton("Go", canvas, {1, 0, 1, 0}, {-110, 90, 180, 120});
  go->gameObject()->AddComponent<GoButton>();
  engine::Button* onceMore = AddButton("DigOnceMore", canvas, {0, 0, 0, 0}, {110, 90, 180, 120});
  // The first duel ever shows a hand over the board, pointing at where to tap.
  GameObject* hand = CanvasConstructor::AddObject("Hand", canvas, {0.5f, 0.5f, 0.5f, 0.5f},
                                                  {0, 0, 120, 120}, 0.5f, 0.5f);
  hand->AddComponent<engine::Image>()->sprite = "hand";
  hand->SetActive(false);
  auto* tutorial = At("HandTutorial", {0, 0, 0})->AddComponent<HandTutorial>();
  tutorial->HandObj = hand;
  tutorial->PrefsKey = DuelPrefs::kBeachHand;

  auto* controller = GameObject::Create("GameController2")->AddComponent<GameController2>();
  controller->Context = context;
  controller->BackgroundVisible = background;
  controller->VisibleImageLvl = picture;
  for (int i = 0; i < kBackgroundCount; ++i)
    controller->BackSprite.push_back("beach_back_" + std::to_string(i + 1));
  for (int i = 0; i < kImageForLvlCount; ++i)
    controller->ImagesLvl.push_back("level_picture_" + std::to_string(i));
  controller->Ruvo = hero;
  controller->Pirate = pirate;
  controller->Pumble = pumble;
  controller->Builder = builder;
  controller->RuvoBar = ruvoBar;
  controller->PirateBar = pirateBar;
  controller->Dice = "Game2/Dice";
  controller->LibraRuvo = panRuvo->transform();
  controller->LibraPirate = panPirate->transform();
  controller->GoButton = go;
  controller->GameLibra = libra;
  engine::Ref<GameController2> duel = controller;
  go->onClick.Subscribe([duel] {
    if (duel) duel->Dig();
  });
  onceMore->onClick.Subscribe([duel] {
    if (duel) duel->GetDigOncemore();
  });
  AddPausePanel(canvas);
}
