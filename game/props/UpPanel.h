// The dig mode's top panel, slid in and out by its animator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class UpPanel : public engine::Component {
 public:
  engine::Ref<engine::Animator> _Animator;

  void ShowPanel();
  void HidePanel();

 private:
  void Trigger(const char* trigger);
};
