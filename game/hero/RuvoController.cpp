#include "game/hero/RuvoController.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/cells/HoleController.h"
#include "game/hero/DiggerPose.h"
#include "game/hero/WardrobePrefs.h"

namespace {
constexpr float kStepSlack = 1e-4f;
}  // namespace

void RuvoController::Dig(std::function<void()> onFinish) {
  Animator->state().SetAnimation(0, "RunDig", true);
  const engine::Vector3 p = transform()->position();
  std::vector<engine::Vector3> path = lvl ? lvl->PathRuvo() : std::vector<engine::Vector3>{};
  // Out through the path and back to where the hero stands, at the pace that takes the run's
  // fixed time; with nowhere to go the hero waits that time where it is.
  float length = 0;
  engine::Vector3 last = p;
  for (const engine::Vector3& point : path) {
    length += (point - last).magnitude();
    last = point;
  }
  length += (p - last).magnitude();
  run_.Stop();
  if (length > 0) run_.Begin(p, std::move(path), length / kRunSeconds);
  Col->set_enabled(true);
  running_ = true;
  elapsed_ = 0;
  onFinish_ = std::move(onFinish);
}

void RuvoController::FinishDig() {
  if (onFinish_) std::exchange(onFinish_, nullptr)();
  DiggerPose::SitDown(*Animator);
}

void RuvoController::StandUp() {
  Animator->state().SetAnimation(0, "StandUp", false);
  Animator->state().AddAnimation(0, "Idle1", false, 0);
}

void RuvoController::Start() {
  const std::string worn = WardrobePrefs::kWorn.Of("Ruvo").GetString();
  if (!worn.empty()) Animator->skeleton().SetSkin(std::string("C").append(worn, 1));
  prevPos = transform()->position().xy();
}

// Advanced per fixed step, so no cell is skipped at any frame rate.
void RuvoController::FixedUpdate() {
  if (!running_) return;
  elapsed_ += engine::Time::fixedDeltaTime();
  if (auto next = run_.Advance(engine::Time::fixedDeltaTime()))
    GetComponent<engine::Rigidbody2D>()->MovePosition(*next);
}

void RuvoController::Update() {
  // Finished here, after the frame's fixed steps, so the last step's contacts still dig. The
  // steps' float sum may fall a hair short of the run's time, which must not cost a step more.
  if (running_ && elapsed_ >= kRunSeconds - kStepSlack) {
    running_ = false;
    run_.Stop();
    FinishDig();
    Col->set_enabled(false);
  }
  DiggerPose::IdleWhenEmpty(*Animator);
  const engine::Vector2 pos = transform()->position().xy();
  Animator->skeleton().set_flipX(pos.x < prevPos.x);
  DiggerPose::MatchPace(*Animator, prevPos.x, pos.x);
  prevPos = pos;
}

void RuvoController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (auto* cell = other->GetComponent<HoleController>()) cell->Dig();
}
