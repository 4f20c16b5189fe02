#include "engine/tween/TweenEngine.h"

#include <utility>

namespace engine {

void TweenEngine::Add(TweenHandle tween) { tweens_.push_back(std::move(tween)); }

template <typename F>
void TweenEngine::ForEachTween(F&& f) {
  // By index over the count taken at the start, holding each tween: callbacks may grow
  // the list, and may drop the last other handle to a tween.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenHandle tween = tweens_[i];
    f(*tween);
  }
}

void TweenEngine::Advance(float scaledDelta, float unscaledDelta) {
  ForEachTween([&](Tween& t) { t.Advance(scaledDelta, unscaledDelta); });
  std::erase_if(tweens_, [](const TweenHandle& t) { return !t->IsActive(); });
}

void TweenEngine::KillAll(bool complete) {
  ForEachTween([&](Tween& t) { t.Kill(complete); });
}

void TweenEngine::Kill(const Object* target, bool complete) {
  ForEachTween([&](Tween& t) {
    if (t.target_ == target) t.Kill(complete);
  });
}

void TweenEngine::PauseAll() {
  ForEachTween([](Tween& t) { t.Pause(); });
}

void TweenEngine::PlayAll() {
  ForEachTween([](Tween& t) { t.Play(); });
}

std::vector<TweenHandle> TweenEngine::PausedTweens() const {
  std::vector<TweenHandle> paused;
  for (const TweenHandle& t : tweens_)
    if (t->IsActive() && !t->IsPlaying()) paused.push_back(t);
  return paused;
}

int TweenEngine::TotalPlaying() const {
  int playing = 0;
  for (const TweenHandle& t : tweens_)
    if (t->IsPlaying()) ++playing;
  return playing;
}

void TweenEngine::Clear() {
  KillAll(false);
  tweens_.clear();
}

}  // namespace engine
