// A scene button that switches to its target scene when tapped.
#pragma once

#include "framework/scenes/Scenes.h"
#include "framework/widgets/PointerClickBase.h"

namespace Kelvo::SceneManagement {

class GoToSceneButton : public PointerClickBase {
 public:
  // Set by the scene; game code may change it (the result screen's restart button does).
  Scenes target = Scenes::None;

  // Game code may call it directly with an empty PointerEventData{}.
  void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo::SceneManagement
