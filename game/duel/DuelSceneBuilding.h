// The pieces both duel scenes lay out alike: the shovel bars, the die, the host, the scale, the
// screen over the board with its Go button, and the turn controller's wiring to them.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/dice/DieTemplate.h"
#include "game/duel/Bar.h"
#include "game/duel/DuelController.h"
#include "game/duel/DuelTurn.h"
#include "game/host/PumbleGame.h"
#include "game/scale/Libra.h"

struct DuelBars {
  Bar* ruvo;
  Bar* pirate;
};

struct DuelScale {
  Libra* libra;
  // Where the dug pieces fly to.
  engine::Transform* panRuvo;
  engine::Transform* panPirate;
};

// The canvases over and behind the board.
struct DuelScreen {
  engine::Image* background;
  engine::RectTransform* canvas;
  engine::Image* levelPicture;
  engine::Button* go;
};

// The die thrown above the hero's side; a pirate's throw mirrors it to the right.
template <typename Die, typename Icon>
void BuildDuelDie(engine::GameObject& root) {
  root.transform()->localPosition = {-3.2f, 2.2f, -1};
  auto* die = BuildDie<Die, Icon>(root);
  die->RuvoIcon = "dice_shovel_ruvo";
  die->PirateIcon = "dice_shovel_pirate";
}

// One unit of a shovel bar.
void BuildShovelUnit(engine::GameObject& root);
// Both diggers' shovel bars on their trays, filled with units of the template `unit`.
DuelBars AddShovelBars(const std::string& unit);
PumbleGame* AddDuelHost(engine::Vector3 position);
DuelScale AddDuelScale(DuelContext* context);
// The background (drawn through the camera, `backSprite` until the level sets one), the canvas
// over the board, the level's picture and the Go button; no picture takes taps.
DuelScreen AddDuelScreen(const std::string& backSprite);
// A button named `name` showing "btn_" and its name, centred on its placement.
engine::Button* AddDuelButton(const std::string& name, engine::Transform* canvas,
                              const Kelvo::CanvasConstructor::Anchor& anchor,
                              engine::Rect placement);
// Gives `controller` what both duels hand it and lets the Go and the once-more buttons reach it.
void WireDuelController(DuelController& controller, DuelContext* context, const DuelScreen& screen,
                        const DuelBars& bars, const DuelScale& scale, PumbleGame* host,
                        const std::string& dieTemplate, engine::Button* onceMore);
