// Asks before the game quits: the back key opens a confirmation box and closes it again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "framework/panels/WarningPanel.h"
#include "framework/services/KeyListener.h"

namespace Kelvo {

class QuitMenu : public engine::Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  // The box it opened, while it exists (also while it closes).
  engine::Ref<WarningPanel> panel;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowQuitDialogue(engine::KeyCode key);
  // Closes the box it opened when that still exists; otherwise opens a new one.
  void ShowQuitDialogue();
  void HideDialogue();

 private:
  KeyListener::Handler onKey_;
};

}  // namespace Kelvo
