/*
 * Switches its object off, skipping the base set-up, when its language is unavailable; otherwise
 * Start marks the current language before value changes may call SetLanguage.
 */
#include "framework/localization/LangToggle.h"

#include "engine/core/GameObject.h"
#include "framework/localization/Languages.h"

namespace Kelvo::Localization {

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) {
    gameObject()->SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void LangToggle::Start() {
  if (toggle && Languages::GetLanguage() == lang) SetToggle(true);
  initialized = true;
}

void LangToggle::OnValueChanged(bool val) {
  if (initialized && val) Languages::SetLanguage(lang);
}

}  // namespace Kelvo::Localization
