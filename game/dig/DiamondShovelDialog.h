// The diamond-shovel panels every stone of a dig level opens: one offering to smash the stone
// with a diamond shovel, one showing that none is owned. They stand beside the tapped stone and
// close when the child chooses or taps anywhere outside them, so they never stay over the board.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/stones/DiamondShovelUseDialog.h"
#include "game/stones/StoneController.h"

class DiamondShovelDialog : public engine::Component {
 public:
  // Offsets of the panels from the stone, in canvas units: above a stone low on the screen,
  // below one high on it.
  static constexpr float kUpPosY = 110;
  static constexpr float kDownPosY = -110;
  // In front of everything in the world, and wider than any screen.
  static constexpr float kShieldZ = -5;
  static constexpr float kShieldSize = 100;

  // Takes every tap outside the panels while they are open.
  engine::Ref<engine::GameObject> Outside;
  // Lies in front of the board while the panels are open: a tap on the panels or beside them
  // must not also mark the cell or open the stone under it.
  engine::Ref<engine::GameObject> Shield;
  // Stands over the open stone and holds the two panels.
  engine::Ref<engine::RectTransform> Follower;
  engine::Ref<engine::RectTransform> DialogImage;
  engine::Ref<engine::RectTransform> DialogBuy;

  // On `canvas`, closed.
  static DiamondShovelDialog* Build(engine::Transform* canvas);
  // Gives `stone` its dialog, which opens these panels.
  void AttachTo(StoneController* stone);
  // The use button: smashes the open stone.
  void Use();
  void Close();

  void LateUpdate() override;

 private:
  void Open(DiamondShovelUseDialog* dialog);

  std::vector<engine::Ref<DiamondShovelUseDialog>> dialogs_;
  engine::Ref<DiamondShovelUseDialog> open_;
};
