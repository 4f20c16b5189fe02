// Plays a sound when its object starts, and any sound that an animation event or a control
// names.
#pragma once

#include <string>

#include "engine/core/Component.h"

class PlaySound : public engine::Component {
 public:
  std::string SoundName;

  void PlaySnd(const std::string& snd);

  void Start() override;
};
