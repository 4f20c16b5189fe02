// The result screen's scene "GameOver", built in code: the canvas with the rays, the top panel
// and its texts, the restart and map buttons and their resting points, the host, the hero and
// the pirate with their waypoints, the effects and the screen's controller.
#pragma once

#include "engine/core/Scene.h"

void BuildGameOverScene(engine::Scene& scene);
