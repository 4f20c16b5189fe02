// The host of the main menu: greets the child once, 2 s after the menu starts, and idles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

class PumbleMainMenu : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;

  // Says the greeting "hp - 1" on the FX group with the talk animation.
  void Say();
  // Rests the figure; the sound is left alone.
  void StopSay();

  void Awake() override;
  void Start() override;
  void Update() override;
};
