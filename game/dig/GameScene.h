// The dig mode's scene "Game", built in code.
#pragma once

#include "engine/core/Scene.h"

void BuildGameScene(engine::Scene& scene);
