/*
 * Turns a clip's WAV file into stereo floats at the output's rate and keeps the result by file
 * name. Samples answers from the map and calls Read only for a file it has not seen. The samples
 * are shared pointers to const data, so a mix may hold them alongside the map.
 */
#include "presentation/SdlAudioClips.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace presentation {

std::shared_ptr<const SdlAudioSamples> SdlAudioClips::Samples(const engine::AudioClip& clip) {
  if (clip.file().empty()) return nullptr;
  auto [it, fresh] = byFile_.try_emplace(clip.file());
  // A failed read is stored as null too, so a bad file is tried and logged once. Clips naming the
  // same file share one set of samples.
  if (fresh) it->second = Read(clip.file());
  return it->second;
}

std::shared_ptr<const SdlAudioSamples> SdlAudioClips::Read(const std::string& file) const {
  auto failed = [&file](const char* what) {
    engine::Log::Error("SdlAudio: " + file + " " + what + " (" + SDL_GetError() +
                       "); the clip plays silently");
    return nullptr;
  };
  SDL_AudioSpec source;  // the file's own sample format
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &source, &data, &bytes)) return failed("cannot be read");
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(data, &SDL_FreeWAV);
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(source.format, source.channels, source.freq, AUDIO_F32SYS, 2, rate_),
      &SDL_FreeAudioStream);
  // The flush releases what the converter still holds back for more input; without it the end of
  // the sound could be missing.
  if (!stream || SDL_AudioStreamPut(stream.get(), wav.get(), static_cast<int>(bytes)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    return failed("cannot be converted");
  auto samples = std::make_shared<SdlAudioSamples>();
  const int available = SDL_AudioStreamAvailable(stream.get());
  samples->stereo.resize(static_cast<size_t>(available) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), samples->stereo.data(), available);
  if (got < 0) return failed("cannot be converted");
  // Cut down to whole left and right pairs: 20 bytes are 5 floats, of which 4 are kept.
  samples->stereo.resize(static_cast<size_t>(got) / sizeof(float) / 2 * 2);
  return samples;
}

}  // namespace presentation
