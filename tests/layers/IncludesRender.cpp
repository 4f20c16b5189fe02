// A source that includes a sprite header: it compiles in the engine's subsystems, and fails to
// compile in engine/core, the bottom layer, which sees nothing above it.
#include "engine/render/Camera.h"
