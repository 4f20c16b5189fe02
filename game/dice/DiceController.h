// What a die and its shovel icons need from the duel that throws it.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"

// A minimal seam: the duel's turn controller, which comes later, fills these in while it runs.
struct DiceController {
  // (hero's score, pirate's score).
  std::function<std::pair<float, float>()> GetMass;
  std::function<engine::Vector3()> RuvoBarPosition;
  std::function<engine::Vector3()> PirateBarPosition;
  // Hero's shovel count + 1.
  std::function<void()> AddShovelToBar;
  // The rival pirate's shovel count + 1.
  std::function<void()> AddPirateShovel;
};
