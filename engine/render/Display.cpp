// The recorded colour-buffer clears.
#include "engine/render/Display.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
std::optional<Color> lastClear;
// The colour is static and can outlive a Player, so a hook that empties it is handed to
// ProcessState.
ProcessState::Entry reset([] { lastClear.reset(); });
}  // namespace

void Display::ClearColorBuffer(Color color) { lastClear = color; }

std::optional<Color> Display::lastClearColor() { return lastClear; }

}  // namespace engine
