// The shape every scripted story scene shares: an integer stage that one Story() call performs
// and advances, PlayStory to run the next stage now or later, lines drawn from phrase lists, and
// the figures' animation notifications that the scripts wait for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/Scenes.h"

class ScriptedStory : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  // The next stage of the script.
  int stage = 0;

  // `_delay` <= 0: Story() at once; otherwise after `_delay` seconds of game time, a delayed
  // call bound to the scene.
  void PlayStory(float _delay);
  // Writes "Stage: n", advances the stage and performs stage n, so whatever the step arranges
  // that calls Story() again finds the next stage.
  void Story();
  // One entry drawn uniformly at random; empty for an empty list.
  static std::string RandomNameSound(const std::vector<std::string>& _array);
  // Every running tween jumps to its end, completion included.
  static void KillTweeen();

  using CompleteListener = std::function<void(engine::TrackEntry&)>;
  using EventListener = std::function<void(engine::TrackEntry&, const std::string&)>;
  // Listeners of a figure's completions and named events: they hear the animation playing now
  // and every later one the script sets, while both this script and the figure live.
  void ListenComplete(engine::SkeletonAnimation* figure, CompleteListener listener);
  void ListenEvent(engine::SkeletonAnimation* figure, EventListener listener);

 protected:
  // The step of stage `current`.
  virtual void Step(int current) = 0;

  // Sets the animation on track 0 of the figure; this script's listeners of the figure hear it.
  // None, logged by the figure, when the skeleton has no such animation.
  engine::TrackEntry* Play(engine::SkeletonAnimation* figure, const std::string& animation,
                           bool loop);
  // `call`, when it is called while this script lives; for tween and sound completions.
  std::function<void()> WhileAlive(std::function<void()> call);
  // `call` after `seconds` of game time, bound to the scene and dropped once this script is
  // gone; a delay shorter than the last frame runs at the next frame.
  void After(float seconds, std::function<void()> call);
  // A spoken line on the FX group at volume 1, not looping; its length in seconds, 0.1 when it
  // does not play.
  static float Say(const std::string& clip);
  // `cam`'s orthographic size to `to` over `duration` seconds, with the default ease.
  engine::TweenHandle SizeCamera(float to, float duration);
  // The level's game scene (or the next story scene) with the default transition.
  static void SwitchTo(Kelvo::Scenes scene);

 private:
  struct Listening {
    engine::Ref<engine::SkeletonAnimation> figure;
    CompleteListener complete;
    EventListener event;
  };
  void Hook(engine::SkeletonAnimation* figure, engine::TrackEntry* entry);
  void Heard(const engine::SkeletonAnimation* figure, engine::TrackEntry& entry,
             const std::string* event);

  std::vector<Listening> listening_;
};
