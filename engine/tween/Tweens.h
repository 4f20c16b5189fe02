// The tween entry point for system code: builders for transforms and for any value of an
// object, and control of every tween of the running Player.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;

class Tweens {
 public:
  // World position.
  static TweenHandle Move(Transform* target, Vector3 to, float duration);
  static TweenHandle MoveX(Transform* target, float to, float duration);
  static TweenHandle MoveY(Transform* target, float to, float duration);
  static TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
  static TweenHandle LocalMoveX(Transform* target, float to, float duration);
  static TweenHandle LocalMoveY(Transform* target, float to, float duration);
  // Local scale.
  static TweenHandle Scale(Transform* target, Vector3 to, float duration);
  static TweenHandle Scale(Transform* target, float to, float duration);
  // Local euler angles, taken as plain numbers: 0 to 360 turns once round.
  static TweenHandle Rotate(Transform* target, Vector3 eulerTo, float duration);
  // World position through `points`, starting from where the target is as the tween starts
  // (relative: the points are offsets from there), at an even pace along the path.
  static TweenHandle Path(Transform* target, std::vector<Vector3> points, float duration,
                          PathType type = PathType::Linear, int resolution = 10);
  // Local position, shaken about where the target is as the tween starts and back there at
  // the end: vibrato legs a second, each turned from the reverse of the last by up to
  // `randomness` degrees (0 to 180) in the x-y plane, fading from `strength` to nothing;
  // `snapping` keeps the offsets whole. Linear unless eased otherwise.
  static TweenHandle ShakePosition(Transform* target, float duration, float strength = 1,
                                   int vibrato = 10, float randomness = 90, bool snapping = false);

  // Any value of `target`, such as a UI colour or a group's alpha: `get` reads the start
  // value when the tween starts, `set` is called each frame while the target lives.
  static TweenHandle To(Object* target, std::function<float()> get, std::function<void(float)> set,
                        float to, float duration);
  static TweenHandle To(Object* target, std::function<Vector3()> get,
                        std::function<void(Vector3)> set, Vector3 to, float duration);
  static TweenHandle To(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                        Color to, float duration);

  static void KillAll(bool complete = false);
  // Every tween built on `target` (for the transform builders, the Transform).
  static void Kill(const Object* target, bool complete = false);
  static void PauseAll();
  // Resumes every paused tween.
  static void PlayAll();
  // A game pause can keep this list and later play exactly these.
  static std::vector<TweenHandle> PausedTweens();
  static int TotalPlaying();
};

}  // namespace engine
