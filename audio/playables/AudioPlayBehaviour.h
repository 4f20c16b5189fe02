// The playable template of a timeline's audio clip: the sound request it prepares, shared by the
// playables made from it, and the handle of a started sound.
#pragma once

#include <memory>

#include "audio/AudioHandler.h"
#include "audio/PlayingSound.h"
#include "engine/timeline/Playable.h"

namespace Kelvo::Playables {

class AudioPlayBehaviour : public engine::PlayableBehaviour {
 public:
  std::shared_ptr<PlayableBehaviour> Clone() const override {
    return std::make_shared<AudioPlayBehaviour>(*this);
  }

  std::shared_ptr<Audio::AudioHandler> stream = std::make_shared<Audio::AudioHandler>();
  std::shared_ptr<Audio::PlayingSound> playing;
};

}  // namespace Kelvo::Playables
