// The menu's second button: straight into the dig mode, at the highest level opened, which the
// dig mode shares with the map.
#pragma once

#include "engine/core/Component.h"

class MainMenuDigButton : public engine::Component {
 public:
  // The level the dig mode opens at: the highest opened, at least 1 and at most the last level
  // there is a file for.
  static int Level();

  void Click();
};
