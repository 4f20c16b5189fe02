// A wait step that lasts while a source plays or has not returned to its start.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Kelvo::Audio {

class WaitForEndAudioSource : public engine::CustomYieldInstruction {
 public:
  explicit WaitForEndAudioSource(engine::AudioSource* source) : source(source) {}

  // A destroyed source ends the wait.
  bool keepWaiting() const override;

 private:
  engine::Ref<engine::AudioSource> source;
};

}  // namespace Kelvo::Audio
