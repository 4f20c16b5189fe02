/*
 * Turns each play call into an AudioHandler request from the base's Play, puts group, volume, loop
 * and the other settings on it, and then starts it. The overloads for one sound wrap it in a
 * one-element list and pass it to the list overloads, which do the work. Overloads that take a
 * custom source answer with the sound's remaining seconds in place of its handle. The other calls
 * look up one group and forward to it, or go to the base for the split between music and sounds.
 * No state is kept here.
 */
#include "audio/AudioController.h"

#include <utility>

namespace Kelvo {

namespace {

// The enum value is used as a position in the group list, which follows the settings rows, so the
// enum's order and the order of the rows must agree.
int Index(StreamGroup group) { return static_cast<int>(group); }

// The per-name pause of the list overloads: before every clip, the first included.
Audio::AudioHandler& AddInterval(Audio::AudioHandler& request, size_t names, float interval) {
  // One pause per name, added to those read from "||" entries: {"a", "||1", "b"} has the pauses
  // {0, 1}, and an interval of 0.5 makes them {0.5, 1.5}. With an interval of 0 a single name
  // keeps no pauses and so starts as a single play, not as a sequence.
  if (interval > 0) request.AddIntervals(std::vector<float>(names, interval));
  return request;
}

}  // namespace

std::shared_ptr<Audio::PlayingSound> AudioController::PlaySound(const std::string& snd_name,
                                                                StreamGroup group,
                                                                float volume_override, bool loop) {
  return PlaySound(std::vector<std::string>{snd_name}, group, 0, volume_override, loop);
}

std::shared_ptr<Audio::PlayingSound> AudioController::PlaySound(engine::ClipHandle clip,
                                                                StreamGroup group,
                                                                float volume_override, bool loop) {
  // Without intervals a lone clip is a single play, so a null clip is refused at the start.
  return PlaySound(std::vector<engine::ClipHandle>{std::move(clip)}, group, {}, volume_override,
                   loop);
}

std::shared_ptr<Audio::PlayingSound> AudioController::PlaySound(
    std::vector<engine::ClipHandle> clips, StreamGroup group, std::vector<float> intervals,
    float volume_override, bool loop) {
  // Each setter returns the same request, so the chain builds up one object. Group and intervals
  // must be set before Start, since a playing request refuses to change them. A negative
  // volume_override is stored as 1.
  return Play(std::move(clips))
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(std::move(intervals))
      .Start();
}

std::shared_ptr<Audio::PlayingSound> AudioController::PlaySound(
    const std::vector<std::string>& snd_names, StreamGroup group, float interval,
    float volume_override, bool loop) {
  // Play has already filled the intervals from the "||" entries, so AddInterval comes after it,
  // and before Start, which uses them.
  Audio::AudioHandler request = Play(snd_names);
  request.Group(Index(group)).Volume(volume_override).Loop(loop);
  return AddInterval(request, snd_names.size(), interval).Start();
}

float AudioController::PlaySound(engine::ClipHandle clip, engine::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 Listener<> on_complete) {
  return PlaySound(std::vector<engine::ClipHandle>{std::move(clip)}, custom_src, group, {},
                   volume_override, loop, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::string& snd_name, engine::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 Listener<> on_complete) {
  return PlaySound(std::vector<std::string>{snd_name}, custom_src, group, 0, volume_override, loop,
                   pitch, std::move(on_complete));
}

float AudioController::PlaySound(std::vector<engine::ClipHandle> clips,
                                 engine::AudioSource* custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop,
                                 float pitch, Listener<> on_complete) {
  // A refused start answers with PlayingSound::Empty(), so TimeLeft needs no check here, and
  // on_complete is still run, on the next frame.
  return Play(std::move(clips))
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(std::move(intervals))
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      ->TimeLeft();
}

float AudioController::PlaySound(const std::vector<std::string>& snd_names,
                                 engine::AudioSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 Listener<> on_complete) {
  Audio::AudioHandler request = Play(snd_names);
  request.Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete));
  return AddInterval(request, snd_names.size(), interval).Start(custom_src)->TimeLeft();
}

Audio::AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
  // at() makes a bad group throw, while the base's GetGroup(int) logs and returns null. A negative
  // value turns into a huge size_t and throws as well. The base's list keeps ownership of the
  // returned group.
  return groups().at(static_cast<size_t>(Index(group))).get();
}

void AudioController::SetStreamsVolume(float volume, StreamGroup group) {
  GetGroup(group)->SetVolume(volume);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
  GetGroup(group)->SetVolume(volume);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music)
    SetMusicVolume(volume);
  else
    SetSoundsVolume(volume);
}

float AudioController::GetStreamVolume(StreamGroup group) { return GetGroup(group)->Volume(); }

float AudioController::GetGroupVolume(StreamGroup group) { return GetGroup(group)->Volume(); }

void AudioController::EnableMusic(bool param) {
  // Mute has the opposite sense: EnableMusic(true) calls Mute(false, true), and the second true
  // saves the setting.
  GetGroup(StreamGroup::MUSIC)->Mute(!param, true);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  GetGroup(group)->Mute(param, save_settings);
}

// A StreamGroup as second argument selects this overload and counts within one group; the
// inherited one takes a fade duration there and sums over all groups.
int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
  return GetGroup(group)->StopSound(snd_name, 0);
}

// The group itself stays and can play again; only its sounds are stopped, without a fade.
void AudioController::Release(StreamGroup group) { GetGroup(group)->StopSounds(0); }

bool AudioController::GetGroupSoloMode(StreamGroup group) { return GetGroup(group)->Solo(); }

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
  return GetGroup(group)->IsSoundPlaying(snd_name);
}

}  // namespace Kelvo
