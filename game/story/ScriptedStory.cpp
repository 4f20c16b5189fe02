/*
 * Drives a story by a counter: Story() hands the current stage to the derived class's Step, whose
 * timers, tweens and listeners call Story() again. Play and the two Listen methods cooperate
 * through Hook, which routes an animation's notifications to Heard, and Heard passes them to the
 * listeners of that figure. Work that finishes later goes through WhileAlive, so it is dropped if
 * the script has gone.
 */
#include "game/story/ScriptedStory.h"

#include <utility>

#include "audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/scenes/SceneLoader.h"

using namespace engine;

void ScriptedStory::PlayStory(float _delay) {
  if (_delay <= 0) {
    Story();
    return;
  }
  After(_delay, [this] { Story(); });
}

void ScriptedStory::Story() {
  Log::Debug("Stage: " + std::to_string(stage));
  Step(stage++);
}

std::string ScriptedStory::RandomNameSound(const std::vector<std::string>& _array) {
  if (_array.empty()) return {};
  // The upper bound is excluded: four entries give an index from 0 to 3.
  return _array[static_cast<size_t>(Random::Range(0, static_cast<int>(_array.size())))];
}

void ScriptedStory::KillTweeen() { Tweens::KillAll(true); }

TrackEntry* ScriptedStory::Play(SkeletonAnimation* figure, const std::string& animation,
                                bool loop) {
  TrackEntry* entry = figure->state().SetAnimation(0, animation, loop);
  // Each SetAnimation yields a new entry without callbacks, so an animation set past this method
  // would not be heard.
  Hook(figure, entry);
  return entry;
}

void ScriptedStory::ListenComplete(SkeletonAnimation* figure, CompleteListener listener) {
  listening_.push_back({figure, std::move(listener), nullptr});
  Hook(figure, figure->state().GetCurrent(0));
}

void ScriptedStory::ListenEvent(SkeletonAnimation* figure, EventListener listener) {
  listening_.push_back({figure, nullptr, std::move(listener)});
  Hook(figure, figure->state().GetCurrent(0));
}

void ScriptedStory::Hook(SkeletonAnimation* figure, TrackEntry* entry) {
  if (!entry) return;
  const Ref<ScriptedStory> self(this);
  const Ref<SkeletonAnimation> from(figure);
  // The callbacks are assigned, not added, so hooking one entry twice, as when a figure gets both
  // kinds of listener, still delivers each notification once.
  entry->Complete = [self, from](TrackEntry& e) {
    if (self && from) self->Heard(from.get(), e, nullptr);
  };
  entry->Event = [self, from](TrackEntry& e, const std::string& name) {
    if (self && from) self->Heard(from.get(), e, &name);
  };
}

void ScriptedStory::Heard(const SkeletonAnimation* figure, TrackEntry& entry,
                          const std::string* event) {
  // A copy: a listener may add another, which hears from the next notification on.
  const std::vector<Listening> listening = listening_;
  for (const Listening& l : listening) {
    if (l.figure.get() != figure) continue;
    // A null `event` marks a completion; a listener has just one of its two callbacks filled and
    // is skipped for the other kind.
    if (event && l.event)
      l.event(entry, *event);
    else if (!event && l.complete)
      l.complete(entry);
  }
}

std::function<void()> ScriptedStory::WhileAlive(std::function<void()> call) {
  return [self = Ref<ScriptedStory>(this), call = std::move(call)] {
    // The check must come before the call, since the wrapped lambdas capture a bare `this`.
    if (self) call();
  };
}

void ScriptedStory::After(float seconds, std::function<void()> call) {
  Kelvo::DelayedCallHandler::Invoke(this, WhileAlive(std::move(call)), seconds);
}

float ScriptedStory::Say(const std::string& clip) {
  // Read right after the start, the time left is the whole length of the clip.
  return Kelvo::AudioController::PlaySound(clip, Kelvo::StreamGroup::FX, 1, false)->TimeLeft();
}

TweenHandle ScriptedStory::SizeCamera(float to, float duration) {
  // The getter and setter run after this method returns, so they hold the reference by value.
  // `cam` must be set before the call.
  const Ref<Camera> camera = cam;
  return Tweens::To(
      camera.get(), [camera] { return camera->orthographicSize; },
      [camera](float size) { camera->orthographicSize = size; }, to, duration);
}

void ScriptedStory::SwitchTo(Kelvo::Scenes scene) { Kelvo::SceneLoader::SwitchToScene(scene); }
