// A source that includes the player: it compiles in the player's own layer, and fails to
// compile in the engine's subsystems, which reach the run through its context.
#include "engine/player/Player.h"
