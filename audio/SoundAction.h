// A sound's completion action: several listeners run once, in the order added, and the first
// that throws ends the run, as one multicast action does.
#pragma once

#include <string>
#include <vector>

#include "framework/services/Listener.h"

namespace Kelvo::Audio {

using SoundAction = std::vector<Listener<>>;

// Runs the listeners in order; a throw is logged with `tag` and ends the run.
void RunSoundAction(const SoundAction& action, const std::string& tag);
// Runs `action` at the next frame step, logged as above; nothing for an empty action.
void RunSoundActionNextFrame(SoundAction action);

}  // namespace Kelvo::Audio
