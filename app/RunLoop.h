// The game player's run after boot: frames until the game quits, a stop signal comes or the
// run's seconds are up; then the quit-time callbacks, which save the preferences.
#pragma once

#include "app/InputScript.h"
#include "app/PlayerOptions.h"

class Desktop;
namespace engine {
class Player;
}

// Headless runs step the simulated clock; the others are paced to the wall clock and, with a
// `desktop`, drawn frame by frame from its input. `script` and `desktop` may be null. The
// options' screenshot is the run's last frame.
void RunLoop(engine::Player& player, const PlayerOptions& options, InputScript* script,
             Desktop* desktop = nullptr);
