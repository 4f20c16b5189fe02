// The menu's play button: the level map, or on the very first run the intro film.
#pragma once

#include "engine/core/Component.h"
#include "game/menu/MenuPrefs.h"

class MainMenuPlayButton : public engine::Component {
 public:
  // The preference that marks the first run as done.
  Preference key = MenuPrefs::kFirstPlayDone;
  // Sends play to the story-scene test scene instead.
  bool testMode = false;

  // Goes on after 0.7 s of game time, unless the menu has gone by then.
  void Click();
};
