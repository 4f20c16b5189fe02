/*
 * Collects the settings of one play request and starts it. Before the start the setters store
 * their values; while the sound plays, some pass the change on to it and the others refuse with a
 * warning. Start checks clips, gate and group, then either updates a running duplicate or lets a
 * stream play the request. When nothing plays, the completion actions still run on the next frame,
 * so a caller waiting for them goes on.
 */
#include "audio/AudioHandler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/AudioStreamContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kelvo::Audio {

bool AudioHandler::CanChange(const char* what) const {
  // Started means playing now: once the sound has ended, the settings can be changed again.
  if (!isSoundStarted()) return true;
  engine::Log::Warning(std::string(log_prefix) + "Can't be changed " + what + " after start");
  return false;
}

AudioHandler& AudioHandler::Group(int index) {
  if (CanChange("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (CanChange("AllowDuplicate")) duplicates_allowed = allow;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (CanChange("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> pauses) {
  if (CanChange("Intervals")) intervals = std::move(pauses);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& pauses) {
  if (pauses.empty() || !CanChange("Intervals")) return *this;
  if (intervals.empty()) {
    intervals = pauses;
    return *this;
  }
  // Added position by position over the shorter list: {1, 2} plus {0.5} gives {1.5, 2}, and
  // surplus pauses are dropped.
  for (size_t i = 0; i < std::min(intervals.size(), pauses.size()); ++i) intervals[i] += pauses[i];
  return *this;
}

// A negative value means 1 only before the start; a playing sound gets it as it is.
AudioHandler& AudioHandler::Volume(float value) {
  if (isSoundStarted())
    playingSound->Volume(value);
  else
    volume = value < 0 ? 1.0f : value;
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (isSoundStarted())
    playingSound->Pitch(value);
  else
    pitch = value;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  if (isSoundStarted()) {
    playingSound->Loop(value);
  } else {
    loop = value;
    // -1 repeats without end. Either value replaces a repeat count set earlier.
    repeats = value ? -1 : 1;
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
  if (isSoundStarted())
    playingSound->MixerGroup(std::move(group));
  else
    mixer_group = std::move(group);
  return *this;
}

// Actions add up and do not replace each other; before the start a null one is dropped.
AudioHandler& AudioHandler::OnComplete(Listener<> action) {
  if (isSoundStarted())
    playingSound->OnComplete(std::move(action));
  else if (action)
    complete_action.push_back(std::move(action));
  return *this;
}

bool AudioHandler::isSoundStarted() const { return playingSound && playingSound->IsPlaying(); }

bool AudioHandler::IsSequence() const {
  // A lone looping clip is no sequence, as its repeats are -1; a lone clip with a pause is one.
  return audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
}

std::shared_ptr<PlayingSound> AudioHandler::Refuse() {
  // The exchange empties the list, so starting this request again can't run the same actions
  // twice.
  RunSoundActionNextFrame(std::exchange(complete_action, {}));
  return PlayingSound::Empty();
}

std::shared_ptr<PlayingSound> AudioHandler::Start(engine::AudioSource* source) {
  const bool single = !IsSequence();
  // A single play of a missing clip has nothing to play, as a request without clips.
  if (audio_clips.empty() || (single && !audio_clips.front())) return Refuse();
  if (!AudioControllerBase::IsValidPlay()) return Refuse();
  AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
  if (!group) return Refuse();

  // Only the first clip's name is compared, also for a queue.
  if (!duplicates_allowed && audio_clips.front()) {
    if (std::shared_ptr<PlayingSound> running = group->GetPlaying(audio_clips.front()->name())) {
      for (Listener<>& action : std::exchange(complete_action, {}))
        running->OnComplete(std::move(action));
      running->Loop(loop).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
      if (running->IsSequence()) running->Loops(repeats);
      return running;
    }
  }

  // Comes after the checks and the duplicate search, so a refused or joined request does not
  // silence the group.
  if (group->Solo()) group->StopSounds(0);
  AudioStream* stream = source ? AudioStream::Create(source, group, true).get() : group->GetEmpty();
  playingSound = stream->Play(*this, single);
  // A stream whose source is gone plays nothing and leaves the action here.
  if (!playingSound->IsPlaying()) RunSoundActionNextFrame(std::exchange(complete_action, {}));
  return playingSound;
}

// Covers one pass over the clips, in seconds. Clips of 2 and 3 s with intervals {0, 1} at pitch 2
// take 0.1 + 1 + (1 + 1.5) = 3.6 s plus two frames: pitch shortens clips, not pauses.
float AudioHandler::CalculateFullLength() const {
  float total = 0.1f;
  float pending = 0.0f;
  const float frame = engine::Time::deltaTime();
  for (size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size()) pending += intervals[i];
    // A missing clip leaves its pause to the next one.
    if (!audio_clips[i]) continue;
    total += pending + audio_clips[i]->length() / std::abs(pitch) + frame;
    pending = 0.0f;
  }
  return total + pending;
}

}  // namespace Kelvo::Audio
