// Sound out through SDL2: the sources of the running player that have sample data play on the
// default output device, with their volume and mute (which the sound groups set), the
// listener's volume and pause and each source's ignore-pause flag, pitch and loop. Clips
// known only by their manifest length stay silent; their sources run on the engine's clock
// as before.
//
// The engine is touched on the main thread only: once a frame, Update takes what plays into
// the mix, and the device's thread plays from that.
#pragma once

#include <SDL.h>

#include <vector>

#include "presentation/SdlAudioClips.h"
#include "presentation/SdlAudioMix.h"

namespace engine {
class Player;
}

namespace presentation {

class SdlAudio {
 public:
  static constexpr int kRate = 48000;

  // Opens the default output device (stereo float at kRate; SDL converts for the hardware)
  // and starts it. Without one (no audio driver, SDL's dummy driver, a device that will not
  // open) it logs one line and plays nothing; the game goes on.
  explicit SdlAudio(engine::Player& player);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool hasDevice() const { return device_ != 0; }
  // Main thread, once after each frame of the player: what plays now goes to the output.
  void Update();
  // The next `frames` stereo frames of output, as the device takes them. Only for a run
  // without a device, whose output no one else takes.
  void Mix(float* out, int frames) { mix_.Mix(out, frames); }

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  engine::Player& player_;
  SdlAudioMix mix_{kRate};
  SdlAudioClips clips_{kRate};
  std::vector<SdlAudioVoice> voices_;
  double lastUpdate_;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace presentation
