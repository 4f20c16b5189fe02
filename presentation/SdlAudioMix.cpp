/*
 * Keeps a list of playing voices and adds them up into stereo output. Set, once a frame, matches
 * each voice to the playing one with the same source id and asks CarriesOn whether its cursor may
 * stay; Mix has Add read each voice from its cursor and move it on. Both hold mutex_ while they
 * use playing_, whereas next_ belongs to Set alone. Voices must come with samples, since Add reads
 * them without a null test.
 */
#include "presentation/SdlAudioMix.h"

#include <algorithm>
#include <cmath>

namespace presentation {

namespace {

// The engine's position and the one predicted from the last frame agree this closely unless
// the source was moved; float positions and frame deltas differ by far less.
constexpr double kMovedSeconds = 1e-3;

}  // namespace

bool SdlAudioMix::CarriesOn(const Playing& before, const SdlAudioVoice& now, double elapsed) const {
  if (before.voice.samples != now.samples) return false;
  // At position 2.0 and pitch 1, a frame of 0.016 s predicts 2.016.
  const double predicted = before.voice.position + elapsed * before.voice.pitch;
  double apart = std::abs(predicted - now.position);
  const double length = static_cast<double>(now.samples->frames()) / rate_;
  if (now.loop && length > 0) {
    // Distance around the loop: in a 10 s clip, 9.9999 predicted and 0.0001 reported are 9.9998
    // apart in a line, but only 0.0002 across the seam.
    apart = std::fmod(apart, length);
    apart = std::min(apart, length - apart);
  }
  return apart <= kMovedSeconds;
}

void SdlAudioMix::Set(const std::vector<SdlAudioVoice>& voices, double elapsed) {
  next_.clear();
  next_.reserve(voices.size());
  {
    std::lock_guard lock(mutex_);
    for (const SdlAudioVoice& v : voices) {
      auto before = std::find_if(playing_.begin(), playing_.end(),
                                 [&](const Playing& p) { return p.voice.source == v.source; });
      if (before != playing_.end() && CarriesOn(*before, v, elapsed))
        next_.push_back({v, before->cursor, before->ended});
      else
        next_.push_back({v, v.position * rate_, false});
    }
    playing_.swap(next_);
  }
  // Cleared after the lock is released, so the output thread does not wait while old samples are
  // freed.
  next_.clear();
}

void SdlAudioMix::Mix(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  {
    std::lock_guard lock(mutex_);
    for (Playing& p : playing_) Add(p, out, frames);
  }
  // Clamped only after all voices are summed: two samples of 0.8 make 1.6 and leave as 1.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SdlAudioMix::Add(Playing& p, float* out, int frames) {
  const std::vector<float>& s = p.voice.samples->stereo;
  const auto count = static_cast<double>(p.voice.samples->frames());
  if (p.ended || count == 0) return;
  for (int i = 0; i < frames; ++i) {
    if (p.voice.loop) {
      p.cursor = std::fmod(p.cursor, count);
      // fmod keeps the sign, which a negative pitch makes matter: cursor -3 in 1000 frames becomes
      // 997.
      if (p.cursor < 0) p.cursor += count;
    } else if (p.cursor < 0 || p.cursor >= count) {
      // Set carries the flag over while the voice runs on, so a finished sound stays silent until
      // a restart or seek.
      p.ended = true;
      return;
    }
    // Between two samples, a straight line: pitches other than 1 fall between them.
    const auto at = static_cast<size_t>(p.cursor);
    const auto fraction = static_cast<float>(p.cursor - static_cast<double>(at));
    size_t then = at + 1;
    // The last frame blends into the first when looping, otherwise into itself, so nothing past
    // the end is read.
    if (then >= static_cast<size_t>(count)) then = p.voice.loop ? 0 : at;
    for (int channel = 0; channel < 2; ++channel) {
      const float a = s[2 * at + channel], b = s[2 * then + channel];
      // With a = 0.4, b = 0.8 and the cursor at 2.25, the sample is 0.5 before gain.
      out[2 * i + channel] += (a + (b - a) * fraction) * p.voice.gain;
    }
    p.cursor += p.voice.pitch;
  }
}

}  // namespace presentation
