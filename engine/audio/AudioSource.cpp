#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LiveList.h"

namespace engine {

namespace {

// Frame steps in float add up to a clip's length only within rounding; that close is the end,
// so a 1 s clip lasts exactly 60 steps of 1/60 s.
constexpr double kEndTolerance = 1e-5;

}  // namespace

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  position_ = 0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  position_ = 0;
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return playing_ && !paused_ && clip; }

void AudioSource::set_time(float seconds) {
  position_ = clip ? std::clamp<double>(seconds, 0.0, clip->length()) : 0.0;
}

int AudioSource::timeSamples() const {
  return clip ? static_cast<int>(position_ * clip->frequency()) : 0;
}

void AudioSource::Advance(float realDelta) {
  if (!isPlaying() || (AudioListener::pause() && !ignoreListenerPause)) return;
  const double length = clip->length();
  position_ += double(realDelta) * pitch;
  if (position_ >= 0 && position_ + kEndTolerance < length) return;
  if (!loop || length <= 0) {
    Stop();
    return;
  }
  // A negative pitch plays backwards and wraps from the start to the end.
  position_ = std::fmod(position_, length);
  if (position_ < 0) position_ += length;
  if (position_ + kEndTolerance >= length) position_ = 0;
}

void AudioSource::AdvanceAll(float realDelta) {
  // Kept between frames so that the walk allocates nothing; advancing calls back nothing.
  static std::vector<AudioSource*> live;
  LiveList<AudioSource>::SnapshotInto(live);
  for (AudioSource* s : live) s->Advance(realDelta);
}

void AudioSource::OnEnable() { LiveList<AudioSource>::Add(this); }

void AudioSource::OnDisable() {
  Stop();
  LiveList<AudioSource>::Remove(this);
}

}  // namespace engine
