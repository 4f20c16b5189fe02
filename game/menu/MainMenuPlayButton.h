// The menu's play button: the level map, or on the very first run the intro film.
#pragma once

#include <string>

#include "engine/core/Component.h"

class MainMenuPlayButton : public engine::Component {
 public:
  // The preference that marks the first run as done.
  std::string key = "isShow";
  // Sends play to the story-scene test scene instead.
  bool testMode = false;

  // Goes on after 0.7 s of game time, unless the menu has gone by then.
  void Click();
};
