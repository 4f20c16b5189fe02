/*
 * Looks the key up on enable and on each loaded language, handing over a fallback for when there
 * is no translation.
 */
#include "framework/localization/LanguageTextKey.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace Kelvo::Localization {

void LanguageTextKey::OnEnable() {
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded +=
      Listener<Languages::Language>(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::OnDisable() {
  LocalizationManager::OnLanguageLoaded -=
      Listener<Languages::Language>(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::Refresh(Languages::Language) {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  // Must come before the assignment below, or a translated text would be taken as the fallback for
  // later languages.
  if (defaultValue.empty()) defaultValue = text->text;
  text->text = LocalizationManager::GetString(text_key, defaultValue);
}

}  // namespace Kelvo::Localization
