// The level editor's scene, "LevelEditor": the grid over a beach background with the level's
// picture, and the editor's controls beside it. Testers reach it with the start-scene option.
#pragma once

#include "engine/core/Scene.h"

constexpr const char* kLevelEditorScene = "LevelEditor";

void BuildLevelEditorScene(engine::Scene& scene);
