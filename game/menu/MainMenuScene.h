// The main menu "MainMenu": its background, the game's emblem, the play button and the host.
#pragma once

#include "engine/core/Scene.h"

void BuildMainMenuScene(engine::Scene&);
