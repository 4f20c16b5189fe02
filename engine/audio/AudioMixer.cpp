/*
 * Creates a mixer group on the first request for its name and shares that object with later
 * callers until the reset empties the map.
 */
#include "engine/audio/AudioMixer.h"

#include <map>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioMixerGroup>>& Groups() {
  static std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups;
  return groups;
}
ProcessState::Entry reset([] { Groups().clear(); });
}  // namespace

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) {
  // A new name inserts a null pointer here, which the next line fills.
  auto& group = Groups()[name];
  if (!group) group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{name});
  return group;
}

}  // namespace engine
