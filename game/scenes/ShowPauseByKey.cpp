#include "game/scenes/ShowPauseByKey.h"

void ShowPauseByKey::Awake() {
  Panel = GetComponent<Kelvo::SettingsPanel>();
  onKey_ = Kelvo::KeyListener::Handler(this, &ShowPauseByKey::ProcessKey);
}

void ShowPauseByKey::OnEnable() { Kelvo::KeyListener::OnKeyPressed += onKey_; }

void ShowPauseByKey::OnDisable() { Kelvo::KeyListener::OnKeyPressed -= onKey_; }

void ShowPauseByKey::ProcessKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape && Panel) Panel->OpenSettingsPannel();
}
