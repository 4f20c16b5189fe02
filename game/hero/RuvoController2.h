// The beach duel's hero digger: runs over the marked cells and back, digging every cell its
// trigger touches, then sits down; dressed in the costume worn from the shop.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TweenPath.h"
#include "game/board/LevelBuilder2.h"

class RuvoController2 : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;
  engine::Ref<LevelBuilder2> lvl;
  engine::Ref<engine::Collider2D> Col;
  float Speed = 7;
  engine::Vector2 prevPos;

  // Starts a run; `onFinish` is told when the hero is back (the controller's RuvoFinishDig).
  void Dig(std::function<void()> onFinish);
  void FinishDig();
  void StandUp();
  // Seconds the current or last run lasts.
  float runDuration() const { return duration_; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  // The run advances per fixed step, so a large frame delta cannot jump over a cell.
  std::optional<engine::TweenPath> path_;
  float duration_ = 0;
  float runTime_ = 0;
  std::function<void()> onFinish_;
};
