// The testers' start: the scene that follows "InitScene" instead of the splash chain, the
// cross-scene values that scene reads and the folder of edited levels, taken from the player's
// options.
#pragma once

#include <string>

#include "app/PlayerOptions.h"

// Applies `options`' start scene, values and levels folder to the installed game, before the Player boots;
// false, with the reason in `error`, when no scene of the start scene's name is registered.
bool ApplyTesterStart(const PlayerOptions& options, std::string& error);
