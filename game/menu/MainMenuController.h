// The main menu's own start: its background music.
#pragma once

#include <string>

#include "engine/core/Component.h"

class MainMenuController : public engine::Component {
 public:
  std::string BackMusic = "GameBackground";

  void Start() override;
};
