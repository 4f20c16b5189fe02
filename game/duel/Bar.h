// A row of shovel pictures under a container, kept at exactly the count it is given; the
// pictures stand side by side from the row's left slot.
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

 private:
  // World units between neighbouring pictures, and the first one's place left of the centre:
  // six shovels, the most a throw gives, fill the tray.
  static constexpr float kSlot = 0.6f;
  static constexpr float kFirstSlot = -1.5f;
  void Arrange();
};
