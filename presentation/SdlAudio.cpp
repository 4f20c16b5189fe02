/*
 * Gathers the sources that sound in the current frame and hands them to a mix that SDL's audio
 * thread plays from. The constructor opens and starts the device; where a step fails it logs and
 * leaves device_ at 0. Update, on the main thread, turns sources into voices with samples from the
 * clip store and passes them to the mix. Fill runs on the device's thread and touches only mix_,
 * which does its own locking.
 */
#include "presentation/SdlAudio.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/player/Player.h"

namespace presentation {

namespace {

void Silent(const std::string& why) {
  engine::Log::Warning("SdlAudio: " + why + "; the game plays without sound");
}

}  // namespace

SdlAudio::SdlAudio(engine::Player& player)
    : player_(player), lastUpdate_(player.time().unscaledTime) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Silent(std::string("no audio driver (") + SDL_GetError() + ")");
    return;
  }
  // Noted apart from device_, so that the destructor shuts the subsystem down also when no device
  // was opened after it started.
  audioStarted_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string(driver) == "dummy") {
    Silent("SDL's dummy audio driver has no output");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::Fill;
  want.userdata = this;
  // Allowing no changes (the last 0) makes SDL convert for the hardware, so Fill can count on
  // stereo floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    Silent(std::string("no audio output device (") + SDL_GetError() + ")");
    return;
  }
  // SDL opens devices paused; the callbacks begin here.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  // Closing stops the callback before the members are destroyed, mix_ among them.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update() {
  const double now = player_.time().unscaledTime;
  const double elapsed = now - lastUpdate_;
  lastUpdate_ = now;
  const bool held = engine::AudioListener::pause();
  const float master = engine::AudioListener::volume();
  voices_.clear();
  for (engine::AudioSource* source : engine::LiveList<engine::AudioSource>::Snapshot()) {
    if (!source->isPlaying() || (held && !source->ignoreListenerPause)) continue;
    auto samples = clips_.Samples(*source->clip);
    if (!samples) continue;
    // A muted source stays in the list with gain 0, so its cursor keeps moving and unmuting does
    // not start it anew.
    const float gain = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * master;
    voices_.push_back({source->GetInstanceID(), std::move(samples), source->time(), gain,
                       source->pitch, source->loop});
  }
  mix_.Set(voices_, elapsed);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
  // A stereo frame is two floats, 8 bytes: 8192 bytes ask for 1024 frames.
  static_cast<SdlAudio*>(self)->mix_.Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace presentation
