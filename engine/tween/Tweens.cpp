/*
 * Builds tweens for transforms and for values reached through a getter and a setter. Each builder
 * wraps its work in a track and passes it to Tween::Start; the track reads its start value in
 * Begin and writes to the target in Apply. Moves, scales and rotations go through To and share
 * ValueTrack, while paths and shakes have tracks of their own. The kill, pause and count calls go
 * to the tween engine of the current Player.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/core/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {

// Exact at both ends, so a finished tween sits on its end value.
float Mix(float a, float b, float f) { return a * (1 - f) + b * f; }
Vector3 Mix(Vector3 a, Vector3 b, float f) { return a * (1 - f) + b * f; }
// Channels are not clamped here, so an overshooting ease can carry them past either colour.
Color Mix(Color a, Color b, float f) {
  return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
}

// Adds a relative tween's offset to its start value. Together with Mix it is what a type needs for
// ValueTrack, so a new value type needs an overload of both.
float Offset(float a, float b) { return a + b; }
Vector3 Offset(Vector3 a, Vector3 b) { return a + b; }
Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Drives a value known only through its getter and setter. The getter is called once, in Begin;
// after that the value is computed from from_ and to_, so changes other code makes to it are
// overwritten at the next Apply.
template <typename T>
class ValueTrack : public Tween::Track {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Begin(bool relative) override {
    from_ = get_();
    // Until now to_ held an offset: a start of 3 and an offset of 2 make it 5. It is changed in
    // place, so a second Begin would add the start again; Tween calls Begin once.
    if (relative) to_ = Offset(from_, to_);
  }
  // The fraction is not clamped: going from 0 to 10, a fraction of 1.1 sets 11.
  void Apply(float fraction) override { set_(Mix(from_, to_, fraction)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

template <typename T>
TweenHandle ValueTween(Object* target, std::function<T()> get, std::function<void(T)> set, T to,
                       float duration) {
  return Tween::Start(target, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to),
                      duration);
}

using Getter = Vector3 (*)(const Transform&);
using Setter = void (*)(Transform&, Vector3);

Vector3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, Vector3 v) { t.set_position(v); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition; }
void SetLocalPosition(Transform& t, Vector3 v) { t.localPosition = v; }
Vector3 LocalScale(const Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, Vector3 v) { t.localScale = v; }
Vector3 LocalEuler(const Transform& t) { return t.localEulerAngles; }
void SetLocalEuler(Transform& t, Vector3 v) { t.localEulerAngles = v; }

// The closures run only while the tween's own Ref to the target holds.
TweenHandle VectorTween(Transform* target, Getter get, Setter set, Vector3 to, float duration) {
  // The target serves twice: the tween watches it to know when to stop, and the closures hold this
  // Ref to reach it.
  Ref<Transform> t = target;
  return Tweens::To(
      target, [t, get] { return get(*t); }, [t, set](Vector3 v) { set(*t, v); }, to, duration);
}

// One axis only, so the other axes stay wherever other code puts them.
TweenHandle AxisTween(Transform* target, Getter get, Setter set, float Vector3::*axis, float to,
                      float duration) {
  Ref<Transform> t = target;
  return Tweens::To(
      target, [t, get, axis] { return get(*t).*axis; },
      [t, get, set, axis](float v) {
        // The vector is read afresh at each step, so two axis tweens, such as MoveX and MoveY, can
        // run on one transform together.
        Vector3 p = get(*t);
        p.*axis = v;
        set(*t, p);
      },
      to, duration);
}

// Moves a transform in world space along a path that starts wherever it stands when the tween
// begins. The path can therefore be built only in Begin, after the delay.
class PathTrack : public Tween::Track {
 public:
  PathTrack(Transform* target, std::vector<Vector3> points, PathType type, int resolution)
      : target_(target), points_(std::move(points)), type_(type), resolution_(resolution) {}
  void Begin(bool relative) override {
    const Vector3 from = target_->position();
    // Relative points are all offsets from the start, not from one another: from x = 1, points at
    // 2 and 4 become 3 and 5.
    if (relative)
      for (Vector3& p : points_) p = from + p;
    // The start goes in after the loop above, which would otherwise add it to itself.
    points_.insert(points_.begin(), from);
    path_.emplace(points_, type_, resolution_);
  }
  void Apply(float fraction) override { target_->set_position(path_->PointAt(fraction)); }

 private:
  Ref<Transform> target_;
  std::vector<Vector3> points_;
  PathType type_;
  int resolution_;
  // Empty until Begin; Apply reads it unchecked and so relies on Begin having run.
  std::optional<TweenPath> path_;
};

// Shakes the local position along straight legs between random offsets that shrink towards the
// end. The first and last offsets are zero, so the target starts and finishes at its start
// position. Needs at least two legs, since the size formula divides by legs_ - 1.
class ShakeTrack : public Tween::Track {
 public:
  ShakeTrack(Transform* target, int legs, float strength, float randomness, bool snapping)
      : target_(target),
        legs_(legs),
        strength_(strength),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)),
        snapping_(snapping) {}
  // The offsets are drawn here, from the engine's generator, so a seeded run shakes alike.
  void Begin(bool) override {
    start_ = target_->localPosition;
    offsets_.clear();
    offsets_.reserve(static_cast<size_t>(legs_) + 1);
    offsets_.push_back(Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < legs_; ++i) {
      // Each offset points roughly opposite the one before. A randomness of 0 swings along a
      // single line; 180 allows every direction.
      if (i > 1) angle += 180 + Random::Range(-randomness_, randomness_);
      const float radians = angle * std::numbers::pi_v<float> / 180;
      // Fades evenly: with 5 legs and strength 1 the sizes are 1, 0.75, 0.5 and 0.25, before the
      // closing zero.
      const float size = strength_ * static_cast<float>(legs_ - i) / (legs_ - 1);
      offsets_.push_back(Vector3{std::cos(radians), std::sin(radians), 0} * size);
    }
    // Makes legs_ + 1 entries, so Apply can read the one after the last leg.
    offsets_.push_back(Vector3{});
  }
  void Apply(float fraction) override {
    // The clamp keeps an overshooting ease from indexing outside the offsets.
    const float f = std::clamp(fraction, 0.0f, 1.0f) * legs_;
    // At fraction 1 with 5 legs f is 5; leg stays at 4 and the mix weight becomes 1, which gives
    // the final zero offset.
    const int leg = std::min(static_cast<int>(f), legs_ - 1);
    Vector3 offset = Mix(offsets_[leg], offsets_[leg + 1], f - leg);
    // Rounds the offset, not the position, so a fractional start position is kept.
    if (snapping_) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    // Written from the stored start, so other moves of the local position during the shake are
    // lost.
    target_->localPosition = start_ + offset;
  }

 private:
  Ref<Transform> target_;
  int legs_;
  float strength_;
  float randomness_;
  bool snapping_;
  Vector3 start_;
  std::vector<Vector3> offsets_;  // from the start, at the start of each leg and at the end
};

// Looked up at each call, so the controls below act on whichever Player is current at that moment.
TweenEngine& Engine() { return Player::Current().tweens(); }

}  // namespace

TweenHandle Tweens::Move(Transform* target, Vector3 to, float duration) {
  return VectorTween(target, WorldPosition, SetWorldPosition, to, duration);
}
TweenHandle Tweens::MoveX(Transform* target, float to, float duration) {
  return AxisTween(target, WorldPosition, SetWorldPosition, &Vector3::x, to, duration);
}
TweenHandle Tweens::MoveY(Transform* target, float to, float duration) {
  return AxisTween(target, WorldPosition, SetWorldPosition, &Vector3::y, to, duration);
}
TweenHandle Tweens::LocalMove(Transform* target, Vector3 to, float duration) {
  return VectorTween(target, LocalPosition, SetLocalPosition, to, duration);
}
TweenHandle Tweens::LocalMoveX(Transform* target, float to, float duration) {
  return AxisTween(target, LocalPosition, SetLocalPosition, &Vector3::x, to, duration);
}
TweenHandle Tweens::LocalMoveY(Transform* target, float to, float duration) {
  return AxisTween(target, LocalPosition, SetLocalPosition, &Vector3::y, to, duration);
}
TweenHandle Tweens::Scale(Transform* target, Vector3 to, float duration) {
  return VectorTween(target, LocalScale, SetLocalScale, to, duration);
}
TweenHandle Tweens::Scale(Transform* target, float to, float duration) {
  return Scale(target, Vector3{to, to, to}, duration);
}
// Angles are mixed as plain numbers, without taking the shorter way round: from 350 to 10, the
// halfway value is 180.
TweenHandle Tweens::Rotate(Transform* target, Vector3 eulerTo, float duration) {
  return VectorTween(target, LocalEuler, SetLocalEuler, eulerTo, duration);
}

// The points should not include the start, which is added when the tween begins. With no points
// the target stays in place for the duration.
TweenHandle Tweens::Path(Transform* target, std::vector<Vector3> points, float duration,
                         PathType type, int resolution) {
  return Tween::Start(
      target, std::make_unique<PathTrack>(target, std::move(points), type, resolution), duration);
}

TweenHandle Tweens::ShakePosition(Transform* target, float duration, float strength, int vibrato,
                                  float randomness, bool snapping) {
  // vibrato counts legs per second: 10 over 0.5 s gives 5. The minimum of 2 is what ShakeTrack's
  // division needs.
  const int legs = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  // Linear replaces the default OutQuad so that the legs take equal time; a later SetEase on the
  // returned handle still overrides it.
  return Tween::Start(target,
                      std::make_unique<ShakeTrack>(target, legs, strength, randomness, snapping),
                      duration)
      ->SetEase(Ease::Linear);
}

// The target is not touched here: it sets how long the tween may live and which Kill calls match
// it. The value itself passes only through get and set.
TweenHandle Tweens::To(Object* target, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration) {
  return ValueTween(target, std::move(get), std::move(set), to, duration);
}
TweenHandle Tweens::To(Object* target, std::function<Vector3()> get,
                       std::function<void(Vector3)> set, Vector3 to, float duration) {
  return ValueTween(target, std::move(get), std::move(set), to, duration);
}
TweenHandle Tweens::To(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                       Color to, float duration) {
  return ValueTween(target, std::move(get), std::move(set), to, duration);
}

void Tweens::KillAll(bool complete) { Engine().KillAll(complete); }
// Matches the very object a tween was started on; for the transform builders above that is the
// Transform.
void Tweens::Kill(const Object* target, bool complete) { Engine().Kill(target, complete); }
void Tweens::PauseAll() { Engine().PauseAll(); }
void Tweens::PlayAll() { Engine().PlayAll(); }
std::vector<TweenHandle> Tweens::PausedTweens() { return Engine().PausedTweens(); }
int Tweens::TotalPlaying() { return Engine().TotalPlaying(); }

}  // namespace engine
