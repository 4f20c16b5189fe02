/*
 * Guards each call on a sound behind the isPlaying flag: a live handle forwards to its stream, a
 * dead one ignores the call or defers the action to the next frame. Attach sets the pointer and
 * the flag together and Dispose clears both, so stream_ may be used only after the flag has been
 * checked. The setters return the handle in either case, so a chain of calls carries on after the
 * sound has ended.
 */
#include "audio/PlayingSound.h"

#include <utility>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "framework/services/NextFrameCall.h"

namespace Kelvo::Audio {

const std::shared_ptr<PlayingSound>& PlayingSound::Empty() {
  static const std::shared_ptr<PlayingSound> empty = std::make_shared<PlayingSound>();
  return empty;
}

PlayingSound& PlayingSound::OnComplete(Listener<> action) {
  if (!action) return *this;
  if (isPlaying)
    stream_->AddOnComplete(std::move(action));
  else
    NextFrameCall::Add(std::move(action));
  return *this;
}

PlayingSound& PlayingSound::OnStop(Listener<> action) {
  if (!action) return *this;
  if (isPlaying)
    stream_->AddOnStop(std::move(action));
  else
    NextFrameCall::Add(std::move(action));
  return *this;
}

PlayingSound& PlayingSound::Loop(bool loop) {
  if (CheckAllow()) stream_->set_loop(loop);
  return *this;
}

PlayingSound& PlayingSound::Volume(float volume) {
  // Only values below zero are replaced: 0 stays silent and 1.5 is passed on as it is.
  if (CheckAllow()) stream_->set_volume(volume < 0 ? 1.0f : volume);
  return *this;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
  // Pitch is set on the source itself, so it is skipped when the stream has none.
  if (CheckAllow())
    if (engine::AudioSource* source = stream_->GetSource()) source->pitch = pitch;
  return *this;
}

PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) {
  if (CheckAllow()) stream_->set_outputMixerGroup(std::move(mixer_group));
  return *this;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
  if (CheckAllow()) stream_->Loops(repetitions);
  return *this;
}

void PlayingSound::Stop() {
  if (CheckAllow()) stream_->Stop();
}

bool PlayingSound::IsSequence() const { return isPlaying && stream_->IsSequence(); }

float PlayingSound::TimeLeft() const {
  if (!isPlaying) return 0.1f;
  return stream_->IsSequence() ? stream_->length() : stream_->timeLeft();
}

bool PlayingSound::CheckAllow() const {
  if (isPlaying) return true;
  // Attach sets allowWarnings and Dispose leaves it, so a finished handle logs while one never
  // attached stays quiet.
  if (allowWarnings)
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  return false;
}

void PlayingSound::Dispose() {
  isPlaying = false;
  stream_ = nullptr;
}

bool PlayingSound::keepWaiting() const { return isPlaying || !AudioControllerBase::IsValidPlay(); }

bool operator==(const PlayingSound& a, const PlayingSound& b) {
  if (!a.isPlaying || !b.isPlaying) return a.isPlaying == b.isPlaying;
  return a.stream_ == b.stream_;
}

void PlayingSound::Attach(AudioStream* stream) {
  stream_ = stream;
  isPlaying = allowWarnings = stream->IsPlaying();
}

}  // namespace Kelvo::Audio
