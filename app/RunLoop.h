// The game player's run after boot: frames until the game quits, a stop signal comes or the
// run's seconds are up; then the quit-time callbacks, which save the preferences.
#pragma once

#include "app/InputScript.h"
#include "app/PlayerOptions.h"

namespace engine {
class Player;
}

// Headless runs step the simulated clock; the others are paced to the wall clock. `script` may
// be null.
void RunLoop(engine::Player& player, const PlayerOptions& options, InputScript* script);
