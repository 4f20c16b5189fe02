// Opens and closes the settings panel of its own object with the back key; the pause is left
// alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "framework/panels/DialoguePanel.h"
#include "framework/services/KeyListener.h"

class ShowPauseByKey : public engine::Component {
 public:
  // The framework's settings panel, or the game module's, which is a plain dialogue panel.
  engine::Ref<Kelvo::DialoguePanel> Panel;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ProcessKey(engine::KeyCode key);

 private:
  Kelvo::KeyListener::Handler onKey_;
};
