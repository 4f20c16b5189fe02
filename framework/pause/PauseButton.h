// A button that pauses or resumes the game as the player's choice. Pausing first asks the
// publisher for an interstitial, which returns at once; the pause follows without waiting.
#pragma once

#include <functional>

#include "framework/widgets/ButtonClickHandler.h"

namespace Kelvo {

class PauseButton : public ButtonClickHandler {
 public:
  // What the button asks for.
  bool pause = false;
  // The publisher bridge's interstitial request, handed over by the scene's builder: the
  // framework does not see the bridge. None asks for nothing.
  std::function<void()> show_interstitial;

  void OnButtonClick() override;
};

}  // namespace Kelvo
