// The mix that the sound output plays: what each sounding source plays, handed over by the
// main thread once a frame, summed into the output on the output's own thread.
//
// Each voice keeps its own read cursor between frames, so that the sound runs on the output's
// clock without jumps; it is set from the engine's playback position when the voice is new
// and whenever the engine's position is not where the last frame's position and the time
// since then put it (a restart, a seek).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace presentation {

// A clip's sound as the output takes it: interleaved left and right samples at the output's
// rate.
struct SdlAudioSamples {
  std::vector<float> stereo;
  int64_t frames() const { return static_cast<int64_t>(stereo.size() / 2); }
};

// One source that sounds in this frame.
struct SdlAudioVoice {
  int source = 0;  // the source's instance id
  std::shared_ptr<const SdlAudioSamples> samples;
  double position = 0;  // seconds into the clip, as the engine has it
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

class SdlAudioMix {
 public:
  explicit SdlAudioMix(int rate) : rate_(rate) {}
  int rate() const { return rate_; }

  // Main thread: the voices of this frame, `elapsed` seconds of real time after the last call.
  // Voices left out fall silent.
  void Set(const std::vector<SdlAudioVoice>& voices, double elapsed);
  // Output thread: the next `frames` stereo frames into `out`, each sample within [-1, 1].
  void Mix(float* out, int frames);

 private:
  struct Playing {
    SdlAudioVoice voice;
    double cursor;  // frames into the samples
    bool ended;     // a voice without loop that ran off its samples
  };
  // Whether `now` carries on `before` unmoved `elapsed` seconds later.
  bool CarriesOn(const Playing& before, const SdlAudioVoice& now, double elapsed) const;
  static void Add(Playing& p, float* out, int frames);

  const int rate_;
  std::mutex mutex_;
  std::vector<Playing> playing_;  // under mutex_
  // The list being made by Set; holds the previous one afterwards, so that clips let go of are
  // freed on the main thread, never on the output's.
  std::vector<Playing> next_;
};

}  // namespace presentation
