/*
 * Plays a randomly chosen pirate line in the PIRATE group and returns the started sound.
 */
#include "game/pirate/PirateLine.h"

#include <string>
#include <utility>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/StreamGroup.h"
#include "engine/core/Random.h"

namespace PirateLine {

std::shared_ptr<Kelvo::Audio::PlayingSound> Say(int from, int to, Kelvo::Listener<> onEnd) {
  // Both ends are included, as the + 1 offsets the excluded upper bound: 5 and 7 give "pr - 5",
  // "pr - 6" or "pr - 7".
  const std::string name = "pr - " + std::to_string(engine::Random::Range(from, to + 1));
  auto request = Kelvo::Audio::AudioControllerBase::Play(std::vector<std::string>{name});
  request.Group(static_cast<int>(Kelvo::StreamGroup::PIRATE));
  if (onEnd) request.OnComplete(std::move(onEnd));
  return request.Start();
}

}  // namespace PirateLine
