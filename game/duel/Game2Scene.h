// The beach-duel scene "Game2": the board, the two diggers, the host, the scale, the shovel bars,
// the die and the buttons, wired to the turn controller, and the pause button and panel.
#pragma once

#include "engine/core/Scene.h"

void BuildGame2Scene(engine::Scene&);
