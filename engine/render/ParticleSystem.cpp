/*
 * Keeps a played flag and a start time, from which isPlaying works out the rest on request, so
 * nothing has to run each frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    played_ = true;
    startedAt_ = Time::timeAsDouble();
    return;
  }
  // Passing false keeps each effect from walking its own children again.
  for (ParticleSystem* effect : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    effect->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    played_ = false;
    return;
  }
  for (ParticleSystem* effect : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    effect->Stop(false);
}

bool ParticleSystem::isPlaying() const {
  // Played at 10 s with a duration and lifetime of 1 s each, it reads true until 12 s; Stop makes
  // it false at once.
  return played_ && (loop || Time::timeAsDouble() < startedAt_ + duration + startLifetime);
}

}  // namespace engine
