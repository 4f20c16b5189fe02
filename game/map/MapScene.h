// The level map "Map": the sea route with the 30 chests (beach levels on odd chests, sea levels
// on even ones), lighthouses at every fifth, the route dots and the boat, in one scrolling view.
#pragma once

#include "engine/core/Scene.h"

void BuildMapScene(engine::Scene&);
