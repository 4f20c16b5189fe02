/*
 * Builds the objects that both duels lay out alike and returns them as small structs of plain
 * pointers, which a scene builder hands on to WireDuelController. That call comes last, because it
 * copies the pointers into the controller and subscribes to the buttons. The scale holds the
 * scene's DuelContext instead of a controller, so it can be built before the controller exists.
 */
#include "game/duel/DuelSceneBuilding.h"

#include "engine/render/SpriteRenderer.h"
#include "game/duel/GoButton.h"
#include "game/levels/LevelEnums.h"
#include "game/scenes/SceneBuilding.h"

using engine::GameObject;
using engine::Vector3;
using Kelvo::CanvasConstructor;

namespace {

Bar* AddBar(const std::string& name, Vector3 position, const std::string& tray,
            const std::string& unit) {
  GameObject* go = PlaceObject(name, position);
  go->AddComponent<engine::SpriteRenderer>()->sprite = tray;
  auto* bar = go->AddComponent<Bar>();
  bar->BarUnit = unit;
  bar->_Bar = bar->transform();
  return bar;
}

}  // namespace

void BuildShovelUnit(GameObject& root) { root.AddComponent<engine::Image>()->sprite = "shovel"; }

DuelBars AddShovelBars(const std::string& unit) {
  Bar* ruvo = AddBar("RuvoBar", {-4.6f, 3.9f, 0}, "bar_ruvo", unit);
  Bar* pirate = AddBar("PirateBar", {4.6f, 3.9f, 0}, "bar_pirate", unit);
  return {ruvo, pirate};
}

PumbleGame* AddDuelHost(Vector3 position) {
  GameObject* host = PlaceObject("Pumble", position);
  auto* pumble = host->AddComponent<PumbleGame>();
  pumble->Animator = AddSkeleton(host, "Pumble");
  return pumble;
}

DuelScale AddDuelScale(DuelContext* context) {
  GameObject* scale = PlaceObject("Libra", {0, 3.4f, 0});
  auto* libra = scale->AddComponent<Libra>();
  libra->_Animator = AddSkeleton(scale, "Libra");
  libra->Context = context;
  // The pans are children of the scale, so their positions are offsets from it: with the scale at
  // (0, 3.4) the hero's pan hangs at (-1.3, 3.2).
  GameObject* panRuvo = PlaceObject("LibraRuvo", {-1.3f, -0.2f, 0}, scale->transform());
  GameObject* panPirate = PlaceObject("LibraPirate", {1.3f, -0.2f, 0}, scale->transform());
  return {libra, panRuvo->transform(), panPirate->transform()};
}

DuelScreen AddDuelScreen(const std::string& backSprite) {
  DuelScreen screen{};
  screen.background = AddBackground(AddBackgroundCanvas(), backSprite);
  screen.canvas = AddOverlayCanvas();
  screen.levelPicture =
      AddCanvasImage("LevelPicture", screen.canvas, {0.5f, 1, 0.5f, 1}, {0, -70, 120, 120}, "");
  // The picture lies on the canvas over the board, where it would otherwise catch taps meant for
  // what is under it.
  screen.levelPicture->raycastTarget = false;
  // Anchored to the bottom right corner: a centre 110 in from the edge and a width of 180 leave a
  // margin of 20.
  screen.go = AddDuelButton("Go", screen.canvas, {1, 0, 1, 0}, {-110, 90, 180, 120});
  // Its Context stays empty here, so GoButton::Dig does nothing in a duel; a press reaches the
  // turn through the subscription made in WireDuelController.
  screen.go->gameObject()->AddComponent<GoButton>();
  return screen;
}

engine::Button* AddDuelButton(const std::string& name, engine::Transform* canvas,
                              const CanvasConstructor::Anchor& anchor, engine::Rect placement) {
  return AddCanvasImage(name, canvas, anchor, placement, "btn_" + name)
      ->gameObject()
      ->AddComponent<engine::Button>();
}

void WireDuelController(DuelController& controller, DuelContext* context, const DuelScreen& screen,
                        const DuelBars& bars, const DuelScale& scale, PumbleGame* host,
                        const std::string& dieTemplate, engine::Button* onceMore) {
  controller.Context = context;
  controller.BackgroundVisible = screen.background;
  controller.VisibleImageLvl = screen.levelPicture;
  // This list and the click handlers below are both added to, so wiring one controller twice would
  // double them.
  for (int i = 0; i < kImageForLvlCount; ++i)
    controller.ImagesLvl.push_back("level_picture_" + std::to_string(i));
  controller.Pumble = host;
  controller.RuvoBar = bars.ruvo;
  controller.PirateBar = bars.pirate;
  controller.Dice = dieTemplate;
  controller.LibraRuvo = scale.panRuvo;
  controller.LibraPirate = scale.panPirate;
  controller.GoButton = screen.go;
  controller.GameLibra = scale.libra;
  // The handlers keep a Ref and test it at each press, so a click that comes after the controller
  // is gone does nothing.
  engine::Ref<DuelController> duel = &controller;
  screen.go->onClick.Subscribe([duel] {
    if (duel) duel->Dig();
  });
  onceMore->onClick.Subscribe([duel] {
    if (duel) duel->GetDigOncemore();
  });
}
