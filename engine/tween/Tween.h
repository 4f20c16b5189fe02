// One running tween: what it drives, its timing (duration, delay, ease, loops, clock), its
// completion callback and its control (pause, play, complete, kill).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
// Held by the engine while the tween runs and by whoever keeps it; it stays readable
// after the tween has ended.
using TweenHandle = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // What a tween drives. Begin reads the start value as the tween starts (after its delay);
  // Apply sets the value for an eased fraction (0 the start, 1 the end; eases may overshoot).
  class Track {
   public:
    virtual ~Track() = default;
    virtual void Begin(bool relative) = 0;
    virtual void Apply(float fraction) = 0;
  };

  // Hands a new tween of `target` to the running Player; it is first stepped at the next
  // tween advance. The builders of Tweens.h go through here.
  static TweenHandle Start(Object* target, std::unique_ptr<Track> track, float duration);

  // Set-up returns the handle, so a chain can be kept. Delay and relative count only
  // before the tween starts.
  TweenHandle SetEase(Ease ease);
  TweenHandle SetDelay(float seconds);
  // Real time, which runs on while the time scale is 0, instead of scaled game time.
  TweenHandle SetUpdate(bool unscaled);
  // Plays `count` times in all (-1: forever); Yoyo plays every second time backwards.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  TweenHandle SetRelative(bool relative = true);
  TweenHandle OnComplete(std::function<void()> callback);

  // Active: neither complete nor killed (it may be paused or still in its delay).
  bool IsActive() const { return !complete_ && !killed_; }
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsComplete() const { return complete_; }
  // Seconds played since the delay ended, over all loops.
  float Elapsed() const;

  // Ends the tween where it is, without its callback; with `complete`, as Complete().
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Jumps to the end value, then calls the completion callback. An endless tween ends
  // where a forward run ends.
  void Complete();

 private:
  friend class TweenEngine;
  Tween(Object* target, std::unique_ptr<Track> track, float duration);
  void Advance(float scaledDelta, float unscaledDelta);
  void Begin();
  void Finish();
  // Lets go of the track and callback, so handles captured in them do not keep it alive.
  void Release();
  double Played() const;
  float FractionAt(double played) const;
  float EndFraction() const;

  Ref<Object> target_;
  std::unique_ptr<Track> track_;
  std::function<void()> onComplete_;
  float duration_;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool relative_ = false;
  double clock_ = 0;  // seconds on the tween's own clock, delay included
  bool started_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
