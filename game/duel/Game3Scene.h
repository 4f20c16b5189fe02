// The sea-duel scene "Game3": the floating boxes, the two ship cannons and their balls, the hero
// and the pirate with its talking portrait, the host, the scale, the shovel bars, the die and
// the buttons, wired to the turn controller through the scene's context, and the pause button
// and panel.
#pragma once

#include "engine/core/Scene.h"

void BuildGame3Scene(engine::Scene&);
