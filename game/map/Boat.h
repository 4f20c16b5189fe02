// The child's boat on the level map: stands at the level where it stopped last, draws the dotted
// route, and after a won level sails to the newly opened one under fireworks.
//
// The map is one UI tree: the level buttons, the boat and the route dots are anchored alike in
// parents of the same geometry, so an anchored position is a place in one frame shared by all.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Boat : public engine::Component {
 public:
  engine::Ref<engine::Transform> LevelParent;
  engine::Ref<engine::Transform> LineParent;
  // Distance between route dots.
  float IntervalLine = 2;
  // The template of one route dot.
  std::string Line;
  // True while the boat sails to a new level.
  bool ride = false;

  // The dotted route through the buttons "1" to `toLvl`.
  void DrawLine(int toLvl);
  // The dots of one segment: ceil(distance / IntervalLine) of them, the first on `from`, each
  // turned along the segment.
  void DrawLine(engine::Vector2 from, engine::Vector2 to);

  void Start() override;
};
