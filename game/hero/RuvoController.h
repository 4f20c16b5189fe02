// The dig mode's hero digger: runs a serpentine over the whole board and back in 10 s, digging
// every cell its trigger touches (a cell digs only when marked), then sits down; idles, faces
// where it runs and is dressed in the costume worn from the shop.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/LevelBuilder.h"
#include "game/hero/DigRun.h"

class RuvoController : public engine::Component {
 public:
  // However long the path is.
  static constexpr float kRunSeconds = 10;

  engine::Ref<engine::SkeletonAnimation> Animator;
  engine::Ref<LevelBuilder> lvl;
  // The digging contact, enabled only during a run. Its object needs a Rigidbody2D, which the
  // run moves.
  engine::Ref<engine::Collider2D> Col;
  // Where the hero was in the previous frame.
  engine::Vector2 prevPos;

  // Starts a run from where the hero stands; `onFinish` is told when the hero is back (the
  // controller's RuvoFinishDig).
  void Dig(std::function<void()> onFinish);
  // Ends the run: tells the controller and sits down.
  void FinishDig();
  // Stands up for a new turn.
  void StandUp();
  // A run is going.
  bool running() const { return running_; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  DigRun run_;
  bool running_ = false;
  float elapsed_ = 0;
  std::function<void()> onFinish_;
};
