// The main menu "MainMenu": its background, the game's emblem, the play button, the host, the
// settings and the quit confirmation.
#pragma once

#include "engine/core/Scene.h"

void BuildMainMenuScene(engine::Scene&);
