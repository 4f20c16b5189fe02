// The hero's preview in the shop: wears the costume put on for the hero from the next frame on,
// and idles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

class RuvoShop : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;

  void Start() override;
  void Update() override;

 private:
  void Dress();
};
