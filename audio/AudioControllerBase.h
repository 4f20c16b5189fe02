// The static entry of the sound engine: the groups made from the settings rows on first use,
// the playback gate that closes while a scene switch has the screen dark, and the requests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioHandler.h"
#include "audio/AudioStreamContainer.h"
#include "audio/PlayingSound.h"
#include "engine/audio/AudioClip.h"

namespace Kelvo::Audio {

class AudioControllerBase {
 public:
  // A request for the clips; none makes a request without clips, with an error line.
  static AudioHandler Play(std::vector<engine::ClipHandle> clips);
  // A request from sound names; entries starting with "||" are pauses in seconds.
  static AudioHandler Play(const std::vector<std::string>& names);
  // Play of one name drawn uniformly from the list.
  static AudioHandler PlayRandom(const std::vector<std::string>& names);
  // Started on the MUSIC group without duplicates.
  static std::shared_ptr<PlayingSound> PlayMusic(const std::string& name, float volume = 1,
                                                 bool loop = true);
  static std::shared_ptr<PlayingSound> PlayMusic(engine::ClipHandle clip, float volume = 1,
                                                 bool loop = true);

  static void SetSoundsVolume(float volume, bool save_settings = false);
  static void SetMusicVolume(float volume, bool save_settings = false);
  static void MuteAllStreams(bool param, bool save_settings = false);
  static int StopSound(const std::string& snd_name, float fade_duration = 0);
  // Null, with the failure logged, for an index outside the groups.
  static AudioStreamContainer* GetGroup(int index);
  // Every group, in settings row order.
  static const std::vector<std::unique_ptr<AudioStreamContainer>>& groups();
  static bool IsEnabledSounds();
  // The gate: closed from the dark screen of a switch until its load passes half way, or
  // until the switch is over.
  static bool IsValidPlay();
  // The global listener pause.
  static void Pause(bool param);
  // Stops every group that is not music-like, at once.
  static void ReleaseLeaveMusic();

  static void LogMessage(std::string_view msg, bool error = false);
  // Whether debug lines are written; test it before composing one.
  static bool IsDebugLog();
};

}  // namespace Kelvo::Audio
