/*
 * Runs a hero along a closed path and digs the cells its trigger meets. Dig builds the path and
 * enables the collider, FixedUpdate moves the body along it, and Update notices the end, calls
 * FinishDig and disables the collider. path_ doubles as the running flag: while it is empty,
 * FixedUpdate does nothing.
 */
#include "game/hero/RuvoController2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Ease.h"

using namespace engine;

void RuvoController2::Start() {
  const std::string worn = PlayerPrefs::GetString("clothes:wear:Ruvo");
  // The first character is replaced by "C", and the empty check also keeps substr(1) from
  // throwing.
  if (!worn.empty()) Animator->skeleton().SetSkin("C" + worn.substr(1));
  prevPos = transform()->position().xy();
}

void RuvoController2::Dig(std::function<void()> onFinish) {
  Animator->state().SetAnimation(0, "RunDig", true);
  const Vector3 p = transform()->position();
  std::vector<Vector3> points = lvl->PathRuvo(p);
  // Appended before the measuring, so that the way back counts in the length and thus in the
  // duration.
  points.push_back(p);
  Col->set_enabled(true);
  float length = 0;
  Vector3 from = p;
  for (const Vector3& point : points) {
    length += (point - from).magnitude();
    from = point;
  }
  points.insert(points.begin(), p);
  path_.emplace(points, PathType::CatmullRom, 10);
  // At a Speed of 7, a round trip of 21 units takes 3 seconds.
  duration_ = length / Speed;
  runTime_ = 0;
  onFinish_ = std::move(onFinish);
}

void RuvoController2::FixedUpdate() {
  if (!path_) return;
  runTime_ += Time::fixedDeltaTime();
  const float t = duration_ > 0 ? std::min(1.0f, runTime_ / duration_) : 1;
  GetComponent<Rigidbody2D>()->MovePosition(path_->PointAt(Evaluate(Ease::InOutSine, t)).xy());
}

void RuvoController2::FinishDig() {
  // The member is emptied before the call, so a callback runs at most once per Dig, and a new one
  // stored during the call is not wiped afterwards.
  if (onFinish_) std::exchange(onFinish_, nullptr)();
  Animator->state().SetAnimation(0, "SitDown", false);
  Animator->state().AddAnimation(0, "SitDownCycle", true, 0);
}

void RuvoController2::StandUp() {
  Animator->state().SetAnimation(0, "StandUp", false);
  Animator->state().AddAnimation(0, "Idle1", false, 0);
}

void RuvoController2::Update() {
  // Finished here, after the frame's fixed steps, so the last step's contacts still dig.
  if (path_ && runTime_ >= duration_) {
    path_.reset();
    FinishDig();
    Col->set_enabled(false);
  }
  AnimationState& state = Animator->state();
  if (!state.GetCurrent(0))
    state.SetAnimation(0, "Idle" + std::to_string(Random::Range(1, 6)), false);
  const Vector2 pos = transform()->position().xy();
  Animator->skeleton().set_flipX(pos.x < prevPos.x);
  const float sideways = std::abs(pos.x - prevPos.x);
  Animator->timeScale = sideways > 0 ? sideways / 0.09f : 1;
  prevPos = pos;
}

void RuvoController2::OnTriggerEnter2D(Collider2D* other) {
  if (auto* cell = other->GetComponent<HoleController2>()) cell->Dig(true);
}
