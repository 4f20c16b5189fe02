// A button that pauses a running game and resumes a paused one, as the player's choice.
#pragma once

#include "framework/widgets/ButtonClickHandler.h"

namespace Kelvo {

class PauseToggleButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override;
};

}  // namespace Kelvo
