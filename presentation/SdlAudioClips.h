// The sound of clips that have a WAV file, read with SDL and converted once to what the output
// takes (stereo float at its rate), kept by file while the output lives.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "presentation/SdlAudioMix.h"

namespace presentation {

class SdlAudioClips {
 public:
  explicit SdlAudioClips(int rate) : rate_(rate) {}

  // None for a clip known only by its length, and for a file SDL cannot read (logged once).
  std::shared_ptr<const SdlAudioSamples> Samples(const engine::AudioClip& clip);

 private:
  std::shared_ptr<const SdlAudioSamples> Read(const std::string& file) const;

  const int rate_;
  std::map<std::string, std::shared_ptr<const SdlAudioSamples>> byFile_;
};

}  // namespace presentation
