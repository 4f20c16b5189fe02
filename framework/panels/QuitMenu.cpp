/*
 * Toggles a quit confirmation on Escape: the key handler is added while the component is enabled,
 * and ShowQuitDialogue closes the box held in panel or opens a new one. Accepting the box quits
 * the application.
 */
#include "framework/panels/QuitMenu.h"

#include "engine/core/Application.h"
#include "framework/localization/LocalizationManager.h"

namespace Kelvo {

void QuitMenu::Awake() {
  onKey_ = KeyListener::Handler(
      this, static_cast<void (QuitMenu::*)(engine::KeyCode)>(&QuitMenu::ShowQuitDialogue));
}

void QuitMenu::OnEnable() { KeyListener::AddKey(engine::KeyCode::Escape, onKey_); }

void QuitMenu::OnDisable() { KeyListener::OnKeyPressed -= onKey_; }

void QuitMenu::ShowQuitDialogue(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (panel) {
    panel->HideMessage();
    return;
  }
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false,
                             true)
              ->OnAccept([] { engine::Application::Quit(); }, false)
              ->OnCancel(nullptr, true)
              ->OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
  if (!panel) return;
  panel->HideMessage();
  // Cleared at once, unlike in ShowQuitDialogue, so the next call opens a new box even while this
  // one is still closing.
  panel.reset();
}

}  // namespace Kelvo
