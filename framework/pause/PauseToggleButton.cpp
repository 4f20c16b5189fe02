/*
 * Flips PauseManager's state at each click and keeps none of its own.
 */
#include "framework/pause/PauseToggleButton.h"

#include "framework/pause/PauseManager.h"

namespace Kelvo {

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace Kelvo
