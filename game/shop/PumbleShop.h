// The host of the shop: speaks the lines the shop's controls ask for, wears the costume put on
// for the host from the next frame on, and idles.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

class PumbleShop : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;

  // Speaks `clipName` on the FX group with the talk animation.
  void Say(const std::string& clipName);
  // Rests the figure; the sound is left alone.
  void StopSay();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Dress();
};
