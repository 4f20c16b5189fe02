// The crab: walks endless random loops over the field, each beginning and ending at its start
// point.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/critters/FieldCritter.h"

class Crabs : public FieldCritter {
 public:
  // Points of one loop, both ends included.
  static constexpr int kLoopPoints = 80;

  // Divides the loop's duration.
  float Speed = 15;
  // Local start and end point of every loop.
  engine::Vector2 StartPos;
  // Loop points have local x in [-MaxPosX, MaxPosX - 1] and y in [-MaxPosY, MaxPosY - 1].
  int MaxPosX = 0;
  int MaxPosY = 0;

  // Seconds a loop through `points` takes: the squared lengths of its segments (not the
  // lengths) summed and divided by `speed`, so far-flung points make a loop much slower.
  static float LoopDuration(const std::vector<engine::Vector3>& points, float speed);

  void Init() override;

  void Awake() override;
  void Start() override;

 protected:
  const char* kind() const override { return "Crabs"; }
  bool ReactsToPirate() const override { return true; }
  std::string StandingAnimation() const override;
  void WalkOn() override;
  void AfterFun(engine::TrackEntry& fun) override;
};
