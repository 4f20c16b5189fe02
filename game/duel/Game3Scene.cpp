#include "game/duel/Game3Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Resources.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "game/critters/CritterTemplates.h"
#include "game/dice/Dice3.h"
#include "game/dice/DiceShovel3.h"
#include "game/duel/DuelSceneBuilding.h"
#include "game/duel/GameController3.h"
#include "game/hero/RuvoController3.h"
#include "game/host/PumbleGame.h"
#include "game/pirate/Pirate3.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The level files lay boxes out in hundredths of a world unit, as on the beach.
constexpr float kBoardScale = 0.01f;
// The ships sail on either side of the board, their muzzles above and outside every box of
// the shipped sea levels (whose boxes lie within 4.2 units of the middle sideways and 1.9 up
// or down), so that every box is within reach of either cannon at the balls' 45 degrees. A
// ball leaves where the ship's picture draws the cannon's mouth.
constexpr Vector3 kRuvoShip{-7.0f, 1.9f, 0};
constexpr Vector3 kPirateShip{7.0f, 1.9f, 0};
constexpr Vector3 kRuvoMuzzle{1.0f, 0, 0};
constexpr Vector3 kPirateMuzzle{-1.0f, 0, 0};
// A digger stands on its ship's deck, 0.18 below the ship's middle, at the stern, clear of the
// sail and the cannon; its picture's middle is 0.9 above its feet.
constexpr Vector3 kRuvoOnDeck{-7.95f, 2.6f, -0.5f};
constexpr Vector3 kPirateOnDeck{7.95f, 2.6f, -0.5f};
// The host and the pirate's portrait keep to the bottom corners, beside the buttons there and
// below the lowest boxes; the portrait is drawn smaller so that it fits between them.
constexpr Vector3 kHost{-7.5f, -3.1f, -0.5f};
constexpr Vector3 kPortrait{4.4f, -3.7f, -0.5f};
constexpr float kPortraitScale = 0.8f;

// A ship with its cannon, idle until its digger's turn comes to digging; the muzzle flashes at
// every shot.
Cannon* AddShip(const std::string& name, Vector3 position, Vector3 muzzle, bool isRuvo,
                LevelBuilder3* board, DuelContext* context) {
  GameObject* ship = PlaceObject(name, position);
  auto* cannon = ship->AddComponent<Cannon>();
  cannon->CannonAnimator = AddSkeleton(ship, "Cannon");
  cannon->CannonAnimator->state().SetAnimation(0, isRuvo ? "IdleShip1" : "IdleShip2", true);
  GameObject* end = PlaceObject("CannonEnd", muzzle, ship->transform());
  cannon->CannonEnd = end->transform();
  cannon->BoomParticle =
      PlaceObject("BoomParticle", {}, end->transform())->AddComponent<engine::ParticleSystem>();
  cannon->BoomParticle->duration = 0.5f;
  cannon->PrefabCannonball = "Game3/Cannonball";
  cannon->IsRuvoCannon = isRuvo;
  cannon->Board = board;
  cannon->Context = context;
  return cannon;
}

void BuildCannonball(GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>()->sprite = "cannonball";
  root.AddComponent<Cannonball>();
}

// The moving board some levels set; in the duel it only lies out of the way.
void BuildBigBoard(GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); }

}  // namespace

void BuildGame3Scene(engine::Scene&) {
  CritterTemplates::Register();
  engine::Resources::RegisterTemplate("Game3/Dice", BuildDuelDie<Dice3, DiceShovel3>);
  engine::Resources::RegisterTemplate("Game3/ShovelUnit", BuildShovelUnit);
  engine::Resources::RegisterTemplate("Game3/Cannonball", BuildCannonball);
  engine::Resources::RegisterTemplate("Game3/BigBoard", BuildBigBoard);

  AddSceneCamera();
  // Everything below reaches the running duel through the scene's context alone.
  auto* context = GameObject::Create("DuelContext")->AddComponent<DuelContext>();
  AddEventSystem();

  auto* builder = PlaceObject("Board", {0, 0, 0})->AddComponent<LevelBuilder3>();
  builder->transform()->localScale = {kBoardScale, kBoardScale, 1};
  builder->Context = context;
  builder->BigBoard = "Game3/BigBoard";

  Cannon* cannonRuvo = AddShip("CannonRuvo", kRuvoShip, kRuvoMuzzle, true, builder, context);
  Cannon* cannonPirate =
      AddShip("CannonPirate", kPirateShip, kPirateMuzzle, false, builder, context);

  // Each digger stands on the deck of its ship.
  GameObject* ruvo = PlaceObject("Ruvo", kRuvoOnDeck);
  auto* hero = ruvo->AddComponent<RuvoController3>();
  hero->Animator = AddSkeleton(ruvo, "Ruvo");
  hero->lvl = builder;

  DuelBars bars = AddShovelBars("Game3/ShovelUnit");

  GameObject* pirateObject = PlaceObject("Pirate3", kPirateOnDeck);
  auto* pirate = pirateObject->AddComponent<Pirate3>();
  pirate->Animator = AddSkeleton(pirateObject, "Pirate");
  GameObject* portrait = PlaceObject("PiratePortrait", kPortrait);
  portrait->transform()->localScale = {kPortraitScale, kPortraitScale, 1};
  pirate->skeletonNewPirate = AddSkeleton(portrait, "PiratePortrait");
  pirate->lvl = builder;
  pirate->PirateBar = bars.pirate;
  pirate->Context = context;
  pirate->CannonPirate = cannonPirate;

  PumbleGame* pumble = AddDuelHost(kHost);
  DuelScale scale = AddDuelScale(context);

  // The sea stays as the scene sets it, whatever the level. It is drawn through the camera,
  // behind the boxes, ships and figures; the other canvas lies over them. Neither it nor the
  // level's picture takes taps.
  DuelScreen screen = AddDuelScreen("sea_back_1");
  // Beside the middle, clear of the host in the corner.
  engine::Button* onceMore =
      AddDuelButton("DigOnceMore", screen.canvas, {0.5f, 0, 0.5f, 0}, {-260, 90, 180, 120});

  auto* controller = GameObject::Create("GameController3")->AddComponent<GameController3>();
  WireDuelController(*controller, context, screen, bars, scale, pumble, "Game3/Dice", onceMore);
  controller->Ruvo = hero;
  controller->CannonRuvo = cannonRuvo;
  controller->CannonPirate = cannonPirate;
  controller->Pirate = pirate;
  controller->Builder = builder;
  AddPausePanel(screen.canvas);
}
