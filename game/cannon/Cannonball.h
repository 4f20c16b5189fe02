// A ball fired on a ballistic arc at a fixed launch angle; on arrival it digs its target cell
// for the digger who fired it, or just lands on a plain target.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/cells/HoleController3.h"

class Cannonball : public engine::Component {
 public:
  // Degrees above the horizontal; mirrored in the ball when the target lies to the left.
  float Angle = 45;
  engine::Vector3 Offset;
  float time = 0;
  float speed0 = 0;
  float g = 9.81f;
  float mtime = 0;
  bool f = true;
  engine::Ref<HoleController3> hole;
  bool isRuvoShot = false;

  // A new ball from the template `name`; none, with the failure logged for `shooter`, when the
  // template makes no ball.
  static Cannonball* Spawn(const std::string& name, const std::string& shooter);
  // Launches from `cannonEnd` at the cell; the flight time in seconds. A cell out of reach at
  // this angle is logged and dug without a flight (time 0), so the turn still ends.
  float Shot(HoleController3* hole, engine::Vector3 cannonEnd, bool isRuvoShot);
  // At a plain target: nothing is dug on arrival.
  float Shot(engine::Transform* target, engine::Vector3 cannonEnd);
  void Complete();

  void Awake() override;
  void FixedUpdate() override;

 private:
  float Launch(engine::Vector3 cannonEnd, engine::Vector3 target);
  float radians() const;
};
