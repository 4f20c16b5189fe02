// The level map: scrolls its content to where the boat stopped last, and takes the one level tap
// that the map acts on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

class MapManager : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> ContentMap;
  engine::Ref<engine::Transform> Levels;

  // Scrolls the content to `offset`, kept within [-11000, 0].
  void SetPosMap(float offset);

  // True for the first level tap of the map's life and false for every later one: a chosen level
  // must not be overwritten by a second tap while its switch is on its way.
  bool TakeLevelTap();

  void Awake() override;

 private:
  bool levelTaken_ = false;
};
