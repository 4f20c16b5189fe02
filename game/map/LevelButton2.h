// A button straight to the pirate-swamp story scene on level 1, the game variant left as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/map/MapManager.h"

class LevelButton2 : public engine::Component {
 public:
  // On a map, the map that takes the one level tap it acts on; none elsewhere.
  engine::Ref<MapManager> Map;

  void SetLevel();
};
