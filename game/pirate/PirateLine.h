// The pirate's voice lines: "pr - " and a number, one clip played in the sound group PIRATE.
#pragma once

#include <memory>

#include "audio/PlayingSound.h"
#include "framework/services/Listener.h"

namespace PirateLine {

// A line numbered from `from` to `to`, both included, drawn uniformly; `onEnd` runs when it
// has played.
std::shared_ptr<Kelvo::Audio::PlayingSound> Say(int from, int to,
                                                Kelvo::Listener<> onEnd = nullptr);

}  // namespace PirateLine
