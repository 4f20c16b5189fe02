/*
 * Flies a ball along an arc that is solved once, at launch. Launch fixes the speed and the flight
 * time, FixedUpdate places the ball from those values and its own clock, and Complete, scheduled
 * by name for the moment of landing, digs the cell if one was given and destroys the ball.
 */
#include "game/cannon/Cannonball.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"

using namespace engine;

void Cannonball::Awake() {
  RegisterMethod("Complete", [this] { Complete(); });
}

Cannonball* Cannonball::Spawn(const std::string& name, const std::string& shooter) {
  GameObject* go = Resources::Instantiate(name);
  auto* ball = go ? go->GetComponent<Cannonball>() : nullptr;
  if (!ball) {
    Log::Error(shooter + ": the template \"" + name + "\" holds no cannonball");
    if (go) Object::Destroy(go);
  }
  return ball;
}

float Cannonball::Shot(HoleController3* target, Vector3 cannonEnd, bool isRuvo) {
  hole = target;
  isRuvoShot = isRuvo;
  return Launch(cannonEnd, target->transform()->position());
}

float Cannonball::Shot(Transform* target, Vector3 cannonEnd) {
  return Launch(cannonEnd, target->position());
}

float Cannonball::radians() const { return Angle * std::numbers::pi_v<float> / 180; }

float Cannonball::Launch(Vector3 cannonEnd, Vector3 target) {
  transform()->set_position(cannonEnd);
  // Turns 45 degrees into 135, which makes the cosine negative, so a positive speed carries the
  // ball left.
  if (target.x < cannonEnd.x) Angle = 180 - Angle;
  Offset = cannonEnd;
  const float dx = target.x - Offset.x;
  const float dy = target.y - Offset.y;
  const float a = radians();
  // Solves the arc for the speed that passes through the target. With dx 10, dy 0 and 45 degrees
  // the denominator is 10, the speed about 9.9 and the flight about 1.43 s.
  const float denominator = dx * std::sin(2 * a) - 2 * dy * std::cos(a) * std::cos(a);
  speed0 = std::sqrt(dx * dx * g / denominator);
  mtime = std::abs(dx / (speed0 * std::cos(a)));
  // No real launch speed (target above the arc's reach) or a degenerate arc (straight below,
  // straight up): the ball cannot fly, but the turn must not wait for it forever.
  if (!(denominator > 0) || !std::isfinite(mtime)) {
    Log::Error(fmt::format(
        "Cannonball: target ({}, {}) is out of reach from ({}, {}) at {} degrees; it is hit at "
        "once. Make the template's Angle steeper.",
        target.x, target.y, Offset.x, Offset.y, Angle));
    // Keeps FixedUpdate from moving the ball off the target before Complete runs.
    f = false;
    speed0 = 0;
    mtime = 0;
    transform()->set_position(target);
  }
  Invoke("Complete", mtime);
  return mtime;
}

void Cannonball::FixedUpdate() {
  if (!f) return;
  const float a = radians();
  // Computed from the launch point rather than added to the last position, so rounding does not
  // build up step by step.
  transform()->set_position({Offset.x + speed0 * std::cos(a) * time,
                             Offset.y + speed0 * std::sin(a) * time - g * time * time / 2, 0});
  time += Time::fixedDeltaTime();
}

void Cannonball::Complete() {
  f = false;
  // Set only by the overload of Shot that takes a cell, so a ball sent at a plain target skips
  // this.
  if (hole) hole->Dig(isRuvoShot);
  Destroy(gameObject());
}
