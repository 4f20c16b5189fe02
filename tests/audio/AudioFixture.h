// Test fixture of the sound engine: a Player on a resource folder with a few clips of known
// lengths and four sound groups (FX, VOICE, MUSIC and a fourth plain one for PIRATE), the clips
// found through the localization storage as the game finds them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/PlayingSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/PlayerTest.h"

namespace audio_tests {

// What a source plays after each frame: (frame counted from the start, clip name or "-").
using Trace = std::vector<std::pair<long, std::string>>;

class AudioFixture : public testing_support::PlayerTest {
 protected:
  // Boom 1 s (60 frames), Tick 0.5 s (30 frames), Song and Theme 2 s.
  AudioFixture();

  // A new Player on the same resource and data folders, with the clips ready.
  void Restart(bool debug_log = false);
  // Restart with the scenes "Start" and "Game", the fade cover, booted into "Start".
  void BootScenes();
  void Frames(int count);
  // Steps `count` frames, noting every change of what `source` plays and each `Mark`.
  Trace Record(engine::AudioSource* source, int count);
  // A note for the running Record, at the current frame.
  void Mark(const std::string& what) { trace_.emplace_back(Frame(), what); }
  long Frame() const { return engine::Time::frameCount() - start_frame_; }
  // The audio sources on the object of a group.
  static size_t SourceCount(const std::string& group_name);

  testing_support::TempFolder assets_;

 private:
  Trace trace_;
  long start_frame_ = 0;
};

// Waits on the sound from a timed step and notes the frame when the wait ends.
engine::Routine WaitOn(std::shared_ptr<Kelvo::Audio::PlayingSound> sound, long* resumed_at);

}  // namespace audio_tests
