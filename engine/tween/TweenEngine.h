// The running tweens of one Player, kept in start order and stepped once a frame after
// the routines, each on its own clock.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenEngine {
 public:
  void Add(TweenHandle tween);
  // Callbacks may start tweens, which are first stepped next frame, and kill tweens, which
  // are then not stepped again; ended tweens are dropped after the walk.
  void Advance(float scaledDelta, float unscaledDelta);

  // Kills with `complete` run completion callbacks; tweens those start live on.
  void KillAll(bool complete);
  // Every tween built on `target`.
  void Kill(const Object* target, bool complete);
  void PauseAll();
  void PlayAll();
  std::vector<TweenHandle> PausedTweens() const;
  int TotalPlaying() const;
  // Ends every tween without callbacks and drops them; the Player does this before its
  // scenes go.
  void Clear();

 private:
  // Calls `f` on each tween present when the walk begins; `f` may add tweens.
  template <typename F>
  void ForEachTween(F&& f);

  std::vector<TweenHandle> tweens_;
};

}  // namespace engine
