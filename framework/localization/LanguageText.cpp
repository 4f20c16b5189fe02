/*
 * Fills the text on enable and then again for each loaded language until disabled, so a change
 * missed while disabled is made up at the next enable. The argument None is a mere placeholder.
 */
#include "framework/localization/LanguageText.h"

#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace Kelvo::Localization {

void LanguageText::OnEnable() {
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded +=
      Listener<Languages::Language>(this, &LanguageText::Refresh);
}

void LanguageText::OnDisable() {
  LocalizationManager::OnLanguageLoaded -=
      Listener<Languages::Language>(this, &LanguageText::Refresh);
}

void LanguageText::Refresh(Languages::Language) {
  if (auto* text = GetComponent<engine::Text>())
    text->text = LocalizationManager::GetString(EnumName(alias));
}

}  // namespace Kelvo::Localization
