/*
 * Keeps one process-wide pause flag and volume behind static accessors, until the ProcessState
 * entry restores unpaused and 1.0. The volume is stored as given, without clamping.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct ListenerState {
  bool pause = false;
  float volume = 1.0f;
};
ListenerState& State() {
  static ListenerState state;
  return state;
}
ProcessState::Entry reset([] { State() = {}; });
}  // namespace

bool AudioListener::pause() { return State().pause; }
void AudioListener::set_pause(bool paused) { State().pause = paused; }
float AudioListener::volume() { return State().volume; }
void AudioListener::set_volume(float volume) { State().volume = volume; }

}  // namespace engine
