// Mixer groups by name: sources send their output to one; headless runs only keep the name.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioMixerGroup {
  std::string name;
};

class AudioMixer {
 public:
  // The same name gives the same group while the Player runs.
  static std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name);
};

}  // namespace engine
