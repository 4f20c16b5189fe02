/*
 * Carries one tween from its delay through its loops to its end. Each Advance adds to the clock,
 * begins the track once the delay is over, and applies the eased fraction. Finish applies the end
 * value, while a plain Kill leaves the value where it is; both release the track and callback, and
 * the IsActive checks keep an ended tween from using them again.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exception.h"
#include "engine/core/RunContext.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {
// Absorbs float frame steps, so that a 0.5 s tween ends on the 30th frame of 1/60 s.
constexpr double kEpsilon = 1e-6;
}  // namespace

Tween::Tween(Object* target, std::unique_ptr<Track> track, float duration)
    : target_(target), track_(std::move(track)), duration_(duration) {}

TweenHandle Tween::Start(Object* target, std::unique_ptr<Track> track, float duration) {
  // The handle must own the tween before any setter runs, since the setters call shared_from_this.
  TweenHandle tween(new Tween(target, std::move(track), duration));
  RunContext::Current().Service<TweenEngine>().Add(tween);
  return tween;
}

TweenHandle Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
  // Played subtracts the delay from the clock, so changing it after the start would make the value
  // jump.
  if (!started_) delay_ = std::max(seconds, 0.0f);
  return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

TweenHandle Tween::SetLoops(int count, LoopType type) {
  // Zero becomes one play, and each negative count becomes -1.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
  return shared_from_this();
}

TweenHandle Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenHandle Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}

float Tween::Elapsed() const {
  double played = Played();
  // The last frame may carry the clock past the end; the cap hides that excess.
  if (loops_ > 0) played = std::min(played, static_cast<double>(loops_) * duration_);
  return static_cast<float>(played);
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) return Complete();
  killed_ = true;
  Release();
}

void Tween::Pause() {
  if (IsActive()) paused_ = true;
}

void Tween::Play() { paused_ = false; }

void Tween::Complete() {
  if (IsActive()) Finish();
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (!IsPlaying()) return;
  if (!target_) return Kill();
  clock_ += unscaled_ ? unscaledDelta : scaledDelta;
  if (!started_) {
    if (clock_ + kEpsilon < delay_) return;
    Begin();
  }
  const double played = Played();
  // A tween without duration ends here even when endless, which also keeps FractionAt from
  // dividing by zero.
  if (duration_ <= 0 ||
      (loops_ > 0 && played + kEpsilon >= loops_ * static_cast<double>(duration_)))
    return Finish();
  track_->Apply(FractionAt(played));
}

void Tween::Begin() {
  started_ = true;
  track_->Begin(relative_);
}

void Tween::Finish() {
  // A target gone before the end takes its tween with it, without a callback.
  if (!target_) return Kill();
  if (!started_) Begin();
  track_->Apply(EndFraction());
  complete_ = true;
  // The callback is moved out because Release clears the member. By the time it runs the tween is
  // complete, so a Kill or Complete from inside it does nothing.
  auto callback = std::move(onComplete_);
  Release();
  if (callback) Guarded(callback);
}

void Tween::Release() {
  track_.reset();
  onComplete_ = nullptr;
}

// Time beyond the delay counts as played: a clock of 0.6 with a delay of 0.5 gives 0.1.
double Tween::Played() const { return started_ ? std::max(clock_ - delay_, 0.0) : 0.0; }

float Tween::FractionAt(double played) const {
  const double cycles = played / duration_;
  const double loop = std::floor(cycles);
  float t = static_cast<float>(cycles - loop);
  // With a duration of 2 and 2.5 played, cycles is 1.25 and loop 1, so t turns from 0.25 into
  // 0.75.
  if (loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) t = 1 - t;
  return Evaluate(ease_, t);
}

float Tween::EndFraction() const {
  // An even number of yoyo plays ends back at the start value.
  return loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? 0.0f : 1.0f;
}

}  // namespace engine
