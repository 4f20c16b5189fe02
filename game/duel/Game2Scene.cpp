#include "game/duel/Game2Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/board/LevelBuilder2.h"
#include "game/critters/CritterTemplates.h"
#include "game/dice/Dice.h"
#include "game/dice/DiceShovel.h"
#include "game/duel/DuelPrefs.h"
#include "game/duel/DuelSceneBuilding.h"
#include "game/duel/GameController2.h"
#include "game/duel/HandTutorial.h"
#include "game/hero/RuvoController2.h"
#include "game/host/PumbleGame.h"
#include "game/levels/LevelEnums.h"
#include "game/pirate/Pirate.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/ScenePanels.h"

using engine::GameObject;
using Kelvo::CanvasConstructor;

namespace {

// The level files lay cells out in hundredths of a world unit, so a cell is about one unit
// wide and the diggers' speed of 7 units a second crosses a board in a second or two.
constexpr float kBoardScale = 0.01f;

}  // namespace

void BuildGame2Scene(engine::Scene&) {
  CritterTemplates::Register();
  engine::Resources::RegisterTemplate("Game2/Dice", BuildDuelDie<Dice, DiceShovel>);
  engine::Resources::RegisterTemplate("Game2/ShovelUnit", BuildShovelUnit);

  AddSceneCamera();
  // Everything below reaches the running duel through the scene's context alone.
  auto* context = GameObject::Create("DuelContext")->AddComponent<DuelContext>();
  AddEventSystem();

  auto* builder = PlaceObject("Board", {0, 0, 0})->AddComponent<LevelBuilder2>();
  builder->transform()->localScale = {kBoardScale, kBoardScale, 1};
  builder->Context = context;

  GameObject* ruvo = PlaceObject("Ruvo", {-4.6f, -2.4f, -0.5f});
  auto* hero = ruvo->AddComponent<RuvoController2>();
  hero->Animator = AddSkeleton(ruvo, "Ruvo");
  hero->Col = AddDiggerBody(ruvo);
  hero->lvl = builder;

  DuelBars bars = AddShovelBars("Game2/ShovelUnit");

  GameObject* pirateObject = PlaceObject("Pirate", {4.6f, -2.4f, -0.5f});
  auto* pirate = pirateObject->AddComponent<Pirate>();
  pirate->Animator = AddSkeleton(pirateObject, "Pirate");
  pirate->Col = AddDiggerBody(pirateObject);
  pirate->lvl = builder;
  pirate->PirateBar = bars.pirate;
  pirate->Context = context;

  PumbleGame* pumble = AddDuelHost({-6.2f, 1.8f, -0.5f});
  DuelScale scale = AddDuelScale(context);

  // The background is drawn through the camera, behind the board and the figures; the other
  // canvas lies over them. Neither picture takes taps.
  DuelScreen screen = AddDuelScreen("");
  engine::Button* onceMore =
      AddDuelButton("DigOnceMore", screen.canvas, {0, 0, 0, 0}, {110, 90, 180, 120});
  // The first duel ever shows a hand over the board, pointing at where to tap.
  GameObject* hand = CanvasConstructor::AddObject("Hand", screen.canvas, {0.5f, 0.5f, 0.5f, 0.5f},
                                                  {0, 0, 120, 120}, 0.5f, 0.5f);
  hand->AddComponent<engine::Image>()->sprite = "hand";
  hand->SetActive(false);
  auto* tutorial = PlaceObject("HandTutorial", {0, 0, 0})->AddComponent<HandTutorial>();
  tutorial->HandObj = hand;
  tutorial->PrefsKey = DuelPrefs::kBeachHand;

  auto* controller = GameObject::Create("GameController2")->AddComponent<GameController2>();
  WireDuelController(*controller, context, screen, bars, scale, pumble, "Game2/Dice", onceMore);
  for (int i = 0; i < kBackgroundCount; ++i)
    controller->BackSprite.push_back("beach_back_" + std::to_string(i + 1));
  controller->Ruvo = hero;
  controller->Pirate = pirate;
  controller->Builder = builder;
  AddPausePanel(screen.canvas);
}
