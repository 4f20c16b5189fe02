// A particle effect stand-in: nothing is drawn; once played it runs for its duration, and its
// last particles live on for their start lifetime, on game time.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1;
  float startLifetime = 1;
  bool loop = false;

  // With children, every effect below this object plays or stops as well.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Emitting, or particles still alive.
  bool isPlaying() const;

 private:
  bool played_ = false;
  double startedAt_ = 0;
};

}  // namespace engine
