// The one-line story scene: its figure plays "Full", a line is said after a pause, and once the
// line is over the scene switches on by itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/scenes/Scenes.h"

class CutScene : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> _Animator;
  Kelvo::Scenes target = Kelvo::Scenes::None;
  float StartSayDelay = 0;
  std::string NameSound;

  // Says NameSound on the FX group and switches once its length has passed; a clip that does
  // not play counts 0.1 s.
  void Say();
  void SwitchScene();

  void Awake() override;
  void Start() override;
};
