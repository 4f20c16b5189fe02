#include "game/scenes/ShowPauseByKey.h"

#include "framework/linker/LinkerComponents.h"
#include "framework/panels/SettingsPanel.h"

void ShowPauseByKey::Awake() {
  Panel = GetComponent<Kelvo::SettingsPanel>();
  if (!Panel) Panel = GetComponent<Kelvo::Linker::SettingsPanel>();
  onKey_ = Kelvo::KeyListener::Handler(this, &ShowPauseByKey::ProcessKey);
}

void ShowPauseByKey::OnEnable() { Kelvo::KeyListener::OnKeyPressed += onKey_; }

void ShowPauseByKey::OnDisable() { Kelvo::KeyListener::OnKeyPressed -= onKey_; }

// Shows the panel when hidden and hides it when shown, as the settings panel's own toggle does.
void ShowPauseByKey::ProcessKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape && Panel) Panel->TogglePannel();
}
