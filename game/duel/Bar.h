// A row of shovel pictures under a container, kept at exactly the count it is given.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Bar : public engine::Component {
 public:
  // Template name of one shovel picture.
  std::string BarUnit;
  engine::Ref<engine::Transform> _Bar;

  void Set(int progres);
  void RemoveChild(int count);
  void AddChild(int count);
};
