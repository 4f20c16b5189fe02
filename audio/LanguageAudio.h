// A voice or sound clip by name: the current language's, else the neutral one.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Kelvo::Audio {

class LanguageAudio {
 public:
  // Null when neither holds the name. Every lookup tries the language first, so
  // `multilanguage` changes nothing.
  static engine::ClipHandle GetSoundByName(const std::string& name, bool multilanguage = true);
};

}  // namespace Kelvo::Audio
