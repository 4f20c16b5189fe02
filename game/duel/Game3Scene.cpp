#include "game/duel/Game3Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/critters/CritterTemplates.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "game/dice/Dice3.h"
#include "game/dice/DiceShovel3.h"
#include "game/dice/DieTemplate.h"
#include "game/duel/Bar.h"
#include "game/duel/GameController3.h"
#include "game/duel/GoButton.h"
#include "game/hero/RuvoController3.h"
#include "game/host/PumbleGame.h"
#include "game/levels/LevelEnums.h"
#include "game/pirate/Pirate3.h"
#include "game/scale/Libra.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using engine::Vector3;
using Kelvo::CanvasConstructor;

namespace {

// The level files lay boxes out in hundredths of a world unit, as on the beach.
constexpr float kBoardScale = 0.01f;
// The ships sail on either side of the board, their muzzles above and outside every box of
// the shipped sea levels (whose boxes lie within 4.2 units of the middle sideways and 1.9 up
// or down), so that every box is within reach of either cannon at the balls' 45 degrees. A
// ball leaves where the ship's picture draws the cannon's mouth.
constexpr Vector3 kRuvoShip{-7.0f, 2.3f, 0};
constexpr Vector3 kPirateShip{7.0f, 2.3f, 0};
constexpr Vector3 kRuvoMuzzle{1.0f, 0, 0};
constexpr Vector3 kPirateMuzzle{-1.0f, 0, 0};
// A digger stands on its ship's deck, 0.18 below the ship's middle, at the stern, clear of the
// sail and the cannon; its picture's middle is 0.9 above its feet.
constexpr Vector3 kRuvoOnDeck{-7.95f, 3.0f, -0.5f};
constexpr Vector3 kPirateOnDeck{7.95f, 3.0f, -0.5f};
// The host and the pirate's portrait keep to the bottom corners, beside the buttons there and
// below the lowest boxes; the portrait is drawn smaller so that it fits between them.
constexpr Vector3 kHost{-7.5f, -3.1f, -0.5f};
constexpr Vector3 kPortrait{4.4f, -3.7f, -0.5f};
constexpr float kPortraitScale = 0.8f;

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

// A digger's shovel bar on its tray.
Bar* AddBar(const std::string& name, Vector3 position, const std::string& tray) {
  GameObject* go = At(name, position);
  go->AddComponent<engine::SpriteRenderer>()->sprite = tray;
  auto* bar = go->AddComponent<Bar>();
  bar->BarUnit = "Game3/ShovelUnit";
  bar->_Bar = bar->transform();
  return bar;
}

// A ship with its cannon, idle until its digger's turn comes to digging; the muzzle flashes at
// every shot.
Cannon* AddShip(const std::string& name, Vector3 position, Vector3 muzzle, bool isRuvo,
                LevelBuilder3* board, DuelContext* context) {
  GameObject* ship = At(name, position);
  auto* cannon = ship->AddComponent<Cannon>();
  cannon->CannonAnimator = AddSkeleton(ship, "Cannon");
  cannon->CannonAnimator->state().SetAnimation(0, isRuvo ? "IdleShip1" : "IdleShip2", true);
  GameObject* end = At("CannonEnd", muzzle, ship->transform());
  cannon->CannonEnd = end->transform();
  cannon->BoomParticle =
      At("BoomParticle", {}, end->transform())->AddComponent<engine::ParticleSystem>();
  cannon->BoomParticle->duration = 0.5f;
  cannon->PrefabCannonball = "Game3/Cannonball";
  cannon->IsRuvoCannon = isRuvo;
  cannon->Board = board;
  cannon->Context = context;
  return cannon;
}

// The die thrown above the hero's side; a pirate's throw mirrors it to the right.
void BuildSeaDie(GameObject& root) {
  root.transform()->localPosition = {-3.2f, 2.2f, -1};
  auto* die = BuildDie<Dice3, DiceShovel3>(root);
  die->RuvoIcon = "dice_shovel_ruvo";
  die->PirateIcon = "dice_shovel_pirate";
}

void BuildShovelUnit(GameObject& root) { root.AddComponent<engine::Image>()->sprite = "shovel"; }

void BuildCannonball(GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>()->sprite = "cannonball";
  root.AddComponent<Cannonball>();
}

// The moving board some levels set; in the duel it only lies out of the way.
void BuildBigBoard(GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); }

engine::Button* AddButton(const std::string& name, engine::Transform* canvas,
                          const CanvasConstructor::Anchor& anchor, engine::Rect placement) {
  GameObject* go = CanvasConstructor::AddObject(name, canvas, anchor, placement, 0.5f, 0.5f);
  go->AddComponent<engine::Image>()->sprite = "btn_" + name;
  return go->AddComponent<engine::Button>();
}

}  // namespace

void BuildGame3Scene(engine::Scene&) {
  CritterTemplates::Register();
  engine::Resources::RegisterTemplate("Game3/Dice", BuildSeaDie);
  engine::Resources::RegisterTemplate("Game3/ShovelUnit", BuildShovelUnit);
  engine::Resources::RegisterTemplate("Game3/Cannonball", BuildCannonball);
  engine::Resources::RegisterTemplate("Game3/BigBoard", BuildBigBoard);

  AddSceneCamera();
  // Everything below reaches the running duel through the scene's context alone.
  auto* context = GameObject::Create("DuelContext")->AddComponent<DuelContext>();

  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();

  auto* builder = At("Board", {0, 0, 0})->AddComponent<LevelBuilder3>();
  builder->transform()->localScale = {kBoardScale, kBoardScale, 1};
  builder->Context = context;
  builder->BigBoard = "Game3/BigBoard";

  Cannon* cannonRuvo = AddShip("CannonRuvo", kRuvoShip, kRuvoMuzzle, true, builder, context);
  Cannon* cannonPirate =
      AddShip("CannonPirate", kPirateShip, kPirateMuzzle, false, builder, context);

  // Each digger stands on the deck of its ship.
  GameObject* ruvo = At("Ruvo", kRuvoOnDeck);
  auto* hero = ruvo->AddComponent<RuvoController3>();
  hero->Animator = AddSkeleton(ruvo, "Ruvo");
  hero->lvl = builder;

  Bar* ruvoBar = AddBar("RuvoBar", {-4.6f, 3.9f, 0}, "bar_ruvo");
  Bar* pirateBar = AddBar("PirateBar", {4.6f, 3.9f, 0}, "bar_pirate");

  GameObject* pirateObject = At("Pirate3", kPirateOnDeck);
  auto* pirate = pirateObject->AddComponent<Pirate3>();
  pirate->Animator = AddSkeleton(pirateObject, "Pirate");
  GameObject* portrait = At("PiratePortrait", kPortrait);
  portrait->transform()->localScale = {kPortraitScale, kPortraitScale, 1};
  pirate->skeletonNewPirate = AddSkeleton(portrait, "PiratePortrait");
  pirate->lvl = builder;
  pirate->PirateBar = pirateBar;
  pirate->Context = context;
  pirate->CannonPirate = cannonPirate;

  GameObject* host = At("Pumble", kHost);
  auto* pumble = host->AddComponent<PumbleGame>();
  pumble->Animator = AddSkeleton(host, "Pumble");

  GameObject* scale = At("Libra", {0, 3.4f, 0});
  auto* libra = scale->AddComponent<Libra>();
  libra->_Animator = AddSkeleton(scale, "Libra");
  libra->Context = context;
  GameObject* panRuvo = At("LibraRuvo", {-1.3f, -0.2f, 0}, scale->transform());
  GameObject* panPirate = At("LibraPirate", {1.3f, -0.2f, 0}, scale->transform());

  // The sea stays as the scene sets it, whatever the level. It is drawn through the camera,
  // behind the boxes, ships and figures; the other canvas lies over them. Neither it nor the
  // level's picture takes taps.
  engine::RectTransform* backCanvas = nullptr;
  CanvasConstructor::CreateCanvas("BackgroundCanvas", engine::RenderMode::ScreenSpaceCamera,
                                  backCanvas);
  engine::RectTransform* backRect = nullptr;
  CanvasConstructor::AddObject("Background", backCanvas, backRect);
  backRect->Stretch();
  auto* background = backRect->gameObject()->AddComponent<engine::Image>();
  background->sprite = "sea_back_1";
  background->raycastTarget = false;
  engine::RectTransform* canvas = nullptr;
  CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  auto* picture = CanvasConstructor::AddObject("LevelPicture", canvas, {0.5f, 1, 0.5f, 1},
                                               {0, -70, 120, 120}, 0.5f, 0.5f)
                      ->AddComponent<engine::Image>();
  picture->raycastTarget = false;
  engine::Button* go = AddButton("Go", canvas, {1, 0, 1, 0}, {-110, 90, 180, 120});
  go->gameObject()->AddComponent<GoButton>();
  // Beside the middle, clear of the host in the corner.
  engine::Button* onceMore =
      AddButton("DigOnceMore", canvas, {0.5f, 0, 0.5f, 0}, {-260, 90, 180, 120});

  auto* controller = GameObject::Create("GameController3")->AddComponent<GameController3>();
  controller->Context = context;
  controller->BackgroundVisible = background;
  controller->VisibleImageLvl = picture;
  for (int i = 0; i < kImageForLvlCount; ++i)
    controller->ImagesLvl.push_back("level_picture_" + std::to_string(i));
  controller->Ruvo = hero;
  controller->CannonRuvo = cannonRuvo;
  controller->CannonPirate = cannonPirate;
  controller->Pirate = pirate;
  controller->Pumble = pumble;
  controller->Builder = builder;
  controller->RuvoBar = ruvoBar;
  controller->PirateBar = pirateBar;
  controller->Dice = "Game3/Dice";
  controller->LibraRuvo = panRuvo->transform();
  controller->LibraPirate = panPirate->transform();
  controller->GoButton = go;
  controller->GameLibra = libra;
  engine::Ref<GameController3> duel = controller;
  go->onClick.Subscribe([duel] {
    if (duel) duel->Dig();
  });
  onceMore->onClick.Subscribe([duel] {
    if (duel) duel->GetDigOncemore();
  });
  AddPausePanel(canvas);
}
