// What the duel heroes share: the run over the marked cells and back, digging every cell the
// trigger touches, sitting down after it, idling, facing and animation speed, and the costume
// worn from the shop. `Self` says whether the hero stands up with its own animation and faces
// where it runs; `Cells` are the cell kinds it digs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/hero/DigRun.h"
#include "game/hero/DiggerPose.h"
#include "game/hero/WardrobePrefs.h"

template <typename Self, typename Builder, typename... Cells>
class DuelHero : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;
  engine::Ref<Builder> lvl;
  engine::Ref<engine::Collider2D> Col;
  float Speed = 7;
  engine::Vector2 prevPos;

  // Starts a run; `onFinish` is told when the hero is back (the controller's RuvoFinishDig).
  void Dig(std::function<void()> onFinish) {
    Animator->state().SetAnimation(0, "RunDig", true);
    const engine::Vector3 p = transform()->position();
    Col->set_enabled(true);
    run_.Begin(p, lvl->PathRuvo(p), Speed);
    onFinish_ = std::move(onFinish);
  }

  void FinishDig() {
    if (onFinish_) std::exchange(onFinish_, nullptr)();
    DiggerPose::SitDown(*Animator);
  }

  void StandUp() {
    if constexpr (Self::kStandUpAnimation) Animator->state().SetAnimation(0, "StandUp", false);
    Animator->state().AddAnimation(0, "Idle1", false, 0);
  }

  // Seconds the current or last run lasts.
  float runDuration() const { return run_.duration(); }

  void Start() override {
    const std::string worn = WardrobePrefs::kWorn.Of("Ruvo").GetString();
    if (!worn.empty()) Animator->skeleton().SetSkin(std::string("C").append(worn, 1));
    prevPos = transform()->position().xy();
  }

  void FixedUpdate() override {
    if (auto next = run_.Advance(engine::Time::fixedDeltaTime()))
      GetComponent<engine::Rigidbody2D>()->MovePosition(*next);
  }

  void Update() override {
    // Finished here, after the frame's fixed steps, so the last step's contacts still dig.
    if (run_.Ended()) {
      run_.Stop();
      FinishDig();
      Col->set_enabled(false);
    }
    DiggerPose::IdleWhenEmpty(*Animator);
    const engine::Vector2 pos = transform()->position().xy();
    if constexpr (Self::kFacesLeft) Animator->skeleton().set_flipX(pos.x < prevPos.x);
    DiggerPose::MatchPace(*Animator, prevPos.x, pos.x);
    prevPos = pos;
  }

  void OnTriggerEnter2D(engine::Collider2D* other) override { (DigIfA<Cells>(other), ...); }

 private:
  template <typename Cell>
  static void DigIfA(engine::Collider2D* other) {
    auto* cell = other->GetComponent<Cell>();
    if (!cell) return;
    // The dig-mode cell has no other digger, so its dig names none.
    if constexpr (requires { cell->Dig(true); })
      cell->Dig(true);
    else
      cell->Dig();
  }

  DigRun run_;
  std::function<void()> onFinish_;
};
