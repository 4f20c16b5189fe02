// The small panel beside a dig-mode stone that offers to smash it with a diamond shovel, or
// shows that none is owned; it opens below a stone high on the screen and above it otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class StoneController;

class DiamondShovelUseDialog : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> DialogImage;
  engine::Ref<engine::RectTransform> DialogBuy;
  float UpPosY = 0;
  float DownPosY = 0;
  engine::Ref<StoneController> stone;

  void ShovDialog(StoneController* stone);
  void ShovBuyDShovel();
  // The use button.
  void Use();

  void Start() override;
  void Update() override;
};
