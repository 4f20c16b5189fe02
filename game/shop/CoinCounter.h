// The shop's coin counter: shows the child's coins, as they are each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class CoinCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> Label;

  void Update() override;
};
