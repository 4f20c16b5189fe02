// The settings panel: a dialogue panel that the settings button and the back key open and close.
#pragma once

#include "framework/panels/DialoguePanel.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class SettingsPanel : public DialoguePanel {
 public:
  // Subscribes to DialoguePanel::OnVisibleChanged, so its listeners hear every dialogue panel,
  // not only this one.
  static const EventAccessor<bool> OnSettingsShown;

  // Shows the panel when hidden and hides it when shown, animated.
  void OpenSettingsPannel();
};

}  // namespace Kelvo
