// The creak of a rope-hung board, played by its animation.
#pragma once

#include "engine/core/Component.h"

class Rope_PanelSound : public engine::Component {
 public:
  void Rope_FX();

  // Animations call Rope_FX by name.
  void Awake() override;
};
