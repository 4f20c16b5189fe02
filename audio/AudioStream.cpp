/*
 * Carries one sound at a time on one audio source from start to a single end. Play copies the
 * request onto the source and marks the stream busy, then either StopMonitor watches a single clip
 * or an AudioSequenceStream walks through several. Both report the natural end to CompleteStream,
 * which goes through Stop before it runs the completion action, while a direct or faded stop skips
 * that action. Stop does nothing unless the busy flag is set, and clears it before handles and
 * listeners hear of the end, so a listener may start the next sound on the same stream.
 */
#include "audio/AudioStream.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioHandler.h"
#include "audio/AudioSequenceStream.h"
#include "audio/AudioStreamContainer.h"
#include "audio/WaitForEndAudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Audio {

// Waits until the source has finished its clip, then completes the stream. The state is put
// back before the completion, which may start this monitor again for the stream's next sound.
class AudioStream::StopMonitor : public engine::IEnumerator {
 public:
  StopMonitor(AudioStream& stream, std::shared_ptr<WaitForEndAudioSource> end_wait)
      : stream(stream), end_wait(std::move(end_wait)) {}

  bool MoveNext() override {
    if (!waited) {
      waited = true;
      return true;
    }
    waited = false;
    stream.CompleteStream();
    return false;
  }
  engine::Yield Current() const override {
    return waited ? engine::Yield(end_wait) : engine::Yield();
  }
  void Reset() override { waited = false; }

 private:
  AudioStream& stream;
  std::shared_ptr<WaitForEndAudioSource> end_wait;
  bool waited = false;
};

// Moves the source's volume linearly to 0 each frame, starting at once, then stops the stream.
class AudioStream::FadeOut : public engine::IEnumerator {
 public:
  explicit FadeOut(AudioStream& stream) : stream(stream) {}

  void Begin(float duration) {
    const engine::AudioSource* source = stream.src.get();
    // Volume per second: 0.8 over 2 s gives 0.4, so a frame of 0.05 s takes off 0.02. The duration
    // must be above 0, which Stop checks before.
    rate = source ? std::abs(source->volume) / duration : 0.0f;
  }

  bool MoveNext() override {
    engine::AudioSource* source = stream.src.get();
    // MoveTowards does not overshoot and lands on exactly 0, so the plain comparison is enough;
    // the stop follows one step after silence.
    if (!source || source->volume == 0.0f) {
      // Cleared first: the stop's listeners may start a new fade on this stream.
      stream.smooth_voume_change_action = {};
      stream.Stop();
      return false;
    }
    // A sound that plays through the pause fades on unscaled time, so that a time scale of 0 does
    // not hold its fade.
    const float frame =
        source->ignoreListenerPause ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    source->volume = engine::MoveTowards(source->volume, 0.0f, rate * frame);
    return true;
  }
  engine::Yield Current() const override { return {}; }

 private:
  AudioStream& stream;
  float rate = 0.0f;
};

std::shared_ptr<AudioStream> AudioStream::Create(engine::AudioSource* source,
                                                 AudioStreamContainer* container,
                                                 bool custom_source) {
  auto stream = std::make_shared<AudioStream>(source, container, custom_source);
  container->BindStream(stream);
  return stream;
}

AudioStream::AudioStream(engine::AudioSource* source, AudioStreamContainer* container,
                         bool custom_source)
    : src(source),
      container(container),
      custom_source(custom_source),
      end_wait(std::make_shared<WaitForEndAudioSource>(source)),
      stop_monitor(std::make_shared<StopMonitor>(*this, end_wait)) {}

// The steps refer to this stream by reference and must not outlive it. Stop listeners and the
// completion action are not run here.
AudioStream::~AudioStream() {
  KillFade();
  KillSoundStopMonitor();
  if (sequence_playing) sequence_playing->StopCoroutine();
  if (handle) handle->Dispose();
}

std::shared_ptr<PlayingSound> AudioStream::Play(AudioHandler& handler, bool firstOnly) {
  engine::AudioSource* source = src.get();
  // Left before the request is touched, so it keeps its completion action.
  if (!source) {
    LogMessage("Play is called on null AudioSource", true);
    return PlayingSound::Empty();
  }
  OnComplete = std::exchange(handler.complete_action, {});
  // The stop listeners of an earlier play are dropped; an empty event serves as it is.
  if (*stop_event) stop_event = std::make_shared<SafeEvent<>>();
  source->ignoreListenerPause = handler.ignore_pause;
  source->outputAudioMixerGroup = handler.mixer_group;
  source->pitch = handler.pitch;
  source->mute = container->IsMuted();
  // Set before the return, since Handle gives the Empty handle for a stream that is not busy.
  busy = true;
  set_volume(handler.volume);

  if (firstOnly) {
    const engine::ClipHandle& clip = handler.audio_clips.front();
    source->clip = clip;
    source->loop = handler.loop;
    source->Play();
    // Wraps a start beyond the end: 7.5 s into a 3 s clip starts at 1.5 s. The length check keeps
    // fmod from dividing by 0.
    if (clip && handler.start_time > 0 && clip->length() > 0)
      source->set_time(std::fmod(handler.start_time, clip->length()));
    if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    // Repeats are counted by the sequence; a looping source would not come to the end of its clip.
    source->loop = false;
    source->set_time(0);
    if (!sequence) sequence = std::make_shared<AudioSequenceStream>(*this, end_wait);
    sequence_playing = sequence.get();
    if (AudioControllerBase::IsDebugLog()) {
      std::vector<std::string> names;
      for (const engine::ClipHandle& clip : handler.audio_clips)
        names.push_back(clip ? clip->name() : "null");
      LogMessage("Playing sequence " + Utils::ConvertToString(names));
    }
    sequence->Start(handler);
  }
  return Handle();
}

void AudioStream::Stop() {
  if (!busy) return;
  // A stream on a caller's source leaves its group here and may be held by nothing else.
  const std::shared_ptr<AudioStream> keep = shared_from_this();
  KillFade();
  if (sequence_playing) {
    sequence_playing->StopCoroutine();
    sequence_playing = nullptr;
  }
  if (custom_source) container->UnbindStream(this);
  KillSoundStopMonitor();
  busy = false;
  if (engine::AudioSource* source = src.get()) {
    LogClip("Stopped");
    source->Stop();
    source->clip = nullptr;
  } else {
    LogMessage("Stop is called on null AudioSource");
  }
  if (handle) handle->Dispose();
  // Last, because a listener may call Play, and anything done after it would hit the new sound.
  stop_event->InvokeAndClear();
}

// The stream stays busy during the fade. If the sound ends by itself first, CompleteStream stops
// the fade and the completion action still runs.
void AudioStream::Stop(float fade_duration) {
  if (fade_duration <= 0) {
    Stop();
    return;
  }
  // A fade left on a free stream would cut the next sound played on it.
  if (!busy) return;
  // A clip with 1 s left turns a 3 s fade into a 1 s one; in a finite sequence it is the rest of
  // the clip now on the source that counts.
  if (!loop()) fade_duration = std::min(fade_duration, timeLeft());
  if (fade_duration <= 0) {
    if (engine::AudioSource* source = src.get()) source->volume = 0.0f;
    Stop();
    return;
  }
  // An earlier fade would run on and stop the next sound of this stream.
  KillFade();
  if (!fade) fade = std::make_shared<FadeOut>(*this);
  fade->Begin(fade_duration);
  smooth_voume_change_action = CoroutineHandler::Start(fade, false);
}

void AudioStream::CompleteStream() {
  if (!busy) return;
  const std::shared_ptr<AudioStream> keep = shared_from_this();
  // Taken first: a stop listener may already start the next sound on this stream.
  SoundAction action = std::exchange(OnComplete, {});
  Stop();
  LogClip("Completed");
  RunSoundAction(action, "Audio On Complete");
}

void AudioStream::KillSoundStopMonitor() {
  if (!sound_stop_monitor) return;
  CoroutineHandler::Stop(sound_stop_monitor);
  sound_stop_monitor = {};
}

void AudioStream::StartSoundStopMonitor() {
  if (sound_stop_monitor.IsRunning()) return;
  // A killed monitor may have stopped halfway with its wait already handed out; without the reset
  // its next first step would complete the new sound at once.
  stop_monitor->Reset();
  sound_stop_monitor = CoroutineHandler::Start(stop_monitor, false);
}

void AudioStream::KillFade() {
  if (!smooth_voume_change_action) return;
  CoroutineHandler::Stop(smooth_voume_change_action);
  smooth_voume_change_action = {};
}

void AudioStream::set_volume(float volume) {
  volume_self = volume;
  // Own volume 0.5 in a group at 0.8 gives the source 0.4. The own value is kept apart so that a
  // group change can be worked out from it again.
  if (engine::AudioSource* source = src.get())
    source->volume = volume_self * container->VolumeMultiplierForStreams();
}

bool AudioStream::loop() const {
  if (sequence_playing) return sequence_playing->repeats < 0;
  const engine::AudioSource* source = src.get();
  return source && source->loop;
}

void AudioStream::set_loop(bool loop) {
  engine::AudioSource* source = src.get();
  if (busy && sequence_playing) {
    // Read as unsigned by the sequence, -1 goes on without end, while 0 ends after the pass now
    // playing.
    sequence_playing->repeats = loop ? -1 : 0;
    if (source) source->loop = false;
    return;
  }
  if (source) source->loop = loop;
  if (!busy) return;
  if (loop)
    KillSoundStopMonitor();
  else
    StartSoundStopMonitor();
}

float AudioStream::timeLeft() const {
  const engine::AudioSource* source = src.get();
  if (!busy || !source || !source->clip) return 0.0f;
  return source->clip->length() / source->pitch - source->time();
}

float AudioStream::length() const {
  if (sequence_playing) return sequence_playing->length;
  const engine::AudioSource* source = src.get();
  if (!source || !source->clip) return 0.0f;
  // Pitch shortens the play and a negative one counts by its size: 3 s at -1.5 takes 2 s.
  return source->clip->length() / std::abs(source->pitch);
}

void AudioStream::set_outputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
  if (engine::AudioSource* source = src.get()) source->outputAudioMixerGroup = std::move(group);
}

bool AudioStream::ignoreListenerPause() const {
  const engine::AudioSource* source = src.get();
  return source && source->ignoreListenerPause;
}

void AudioStream::Loops(int repetitions) {
  if (sequence_playing) {
    if (engine::AudioSource* source = src.get()) source->loop = false;
    // The pass now playing counts too: 3 means this one and two more, while 0 and 1 both end after
    // it.
    sequence_playing->repeats = repetitions;
    return;
  }
  if (repetitions < 0) {
    set_loop(true);
    return;
  }
  // A single clip cannot count its rounds, so a count from 0 up just lets it end after the current
  // round, and the call is logged as an error.
  set_loop(false);
  LogClip(
      "Set repetitions not supported for started single play. Try set number of repetitions "
      "before Start playback.",
      true);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name) const {
  if (!busy) return false;
  if (sequence_playing)
    return std::ranges::any_of(sequence_playing->clips(), [&](const engine::ClipHandle& clip) {
      return clip && Utils::EqualsIgnoreCase(clip->name(), clip_name);
    });
  const engine::AudioSource* source = src.get();
  return source && source->clip && Utils::EqualsIgnoreCase(source->clip->name(), clip_name);
}

std::string AudioStream::GetClipName() const {
  const engine::AudioSource* source = src.get();
  return source && source->clip ? source->clip->name() : std::string();
}

std::string AudioStream::GetName() const {
  const engine::AudioSource* source = src.get();
  return source ? source->gameObject()->name() : "source is missing";
}

std::shared_ptr<PlayingSound> AudioStream::Handle() {
  if (!busy) return PlayingSound::Empty();
  if (handle && handle->IsPlaying()) return handle;
  // A finished handle still held elsewhere is left alone, so that its holder does not gain control
  // of the next sound; one held only here is attached again.
  if (!handle || handle.use_count() > 1) handle = std::make_shared<PlayingSound>();
  handle->Attach(this);
  return handle;
}

// Lasts for the current sound only, as the next Play replaces the whole action.
void AudioStream::AddOnComplete(Listener<> action) {
  if (action) OnComplete.push_back(std::move(action));
}

void AudioStream::AddOnStop(Listener<> action) { stop_event->Add(std::move(action)); }

void AudioStream::OnGroupMute(bool mute) {
  if (engine::AudioSource* source = src.get()) source->mute = mute;
}

// A running fade goes on from the level set here at its old rate, so its end shifts.
void AudioStream::OnGroupVolume(float volume) {
  if (engine::AudioSource* source = src.get()) source->volume = volume_self * volume;
}

void AudioStream::LogMessage(std::string_view msg, bool error) {
  if (!error && !AudioControllerBase::IsDebugLog()) return;
  const std::string line = "AudioStream: " + std::string(msg);
  if (error)
    engine::Log::Error(line);
  else
    engine::Log::Debug(line);
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  if (!error && !AudioControllerBase::IsDebugLog()) return;
  const std::string line = "Audio " + GetName() + " [" + GetClipName() + "] " + std::string(msg);
  if (error)
    engine::Log::Error(line);
  else
    engine::Log::Debug(line);
}

}  // namespace Kelvo::Audio
