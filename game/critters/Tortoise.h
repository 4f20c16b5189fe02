// The tortoise: crosses the field in a straight line from one side to the other, again and
// again, each time at a new random height.
#pragma once

#include "game/critters/FieldCritter.h"

class Tortoise : public FieldCritter {
 public:
  // Seconds of one crossing.
  float TimeCrosField = 15;
  // A crossing runs in local x from +StartLocalPosX to -StartLocalPosX...
  int StartLocalPosX = 900;
  // ...at a local y drawn from [-MaxPosY, MaxPosY - 1].
  int MaxPosY = 0;

  void Init() override;

  void Awake() override;
  void Start() override;

 protected:
  const char* kind() const override { return "Tortoise"; }
  bool ReactsToPirate() const override { return false; }
  std::string StandingAnimation() const override { return "Idle1"; }
  void WalkOn() override;
};
