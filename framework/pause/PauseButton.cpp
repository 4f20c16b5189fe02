#include "framework/pause/PauseButton.h"

#include "framework/pause/PauseManager.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

void PauseButton::OnButtonClick() {
  if (!pause) {
    PauseManager::SetPause(false);
    return;
  }
  if (show_interstitial) {
    // Whatever the ad request does, the child's pause must follow.
    try {
      show_interstitial();
    } catch (...) {
      Utils::LogCurrentException("PauseButton");
    }
  }
  PauseManager::SetPause(true);
}

}  // namespace Kelvo
