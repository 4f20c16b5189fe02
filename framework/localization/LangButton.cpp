/*
 * Turns a list of sprite names into a map from language to list index, then uses that map both for
 * the button's own picture and for building the picker. Awake fills the map before OnEnable first
 * reads it. While enabled, the button listens to LocalizationManager for loaded languages and
 * swaps its sprite on each one.
 */
#include "framework/localization/LangButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Localization {

using Languages::Language;

void LangButton::Awake() {
  img = GetComponent<engine::Image>();
  ParseIcons();
}

void LangButton::OnEnable() {
  // Sets the sprite before subscribing, which catches up with a language change that happened
  // while the button was disabled.
  SetSprite(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded += Listener<Language>(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() {
  LocalizationManager::OnLanguageLoaded -= Listener<Language>(this, &LangButton::SetSprite);
}

void LangButton::ParseIcons() {
  lang_icons.clear();
  for (size_t i = 0; i < lang_array.size(); ++i) {
    const std::string& name = lang_array[i];
    // Skipping an entry does not shift the others: "English", "", "French" give English index 0
    // and French index 2. If two names give the same language, the later index wins.
    if (name.empty()) continue;
    const Language lang = Utils::ToEnum(name, Language::None);
    if (lang == Language::None)
      engine::Log::Info("LangButton: Key are not language " + name);
    else
      lang_icons[lang] = static_cast<int>(i);
  }
}

const std::string* LangButton::GetLangSprite(Language lang) const {
  auto found = lang_icons.find(lang);
  if (found != lang_icons.end()) return &lang_array[found->second];
  engine::Log::Info("No language icon for " + Languages::LanguageName(lang));
  return nullptr;
}

void LangButton::SetSprite(Language lang) {
  // Testing the map first means a language without a flag keeps the old sprite and skips the log
  // line in GetLangSprite.
  if (!img || !lang_icons.contains(lang)) return;
  if (const std::string* sprite = GetLangSprite(lang)) img->sprite = *sprite;
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !engine::Resources::HasTemplate(toggle_prefab)) return;
  if (lang_icons.empty()) ParseIcons();
  engine::Transform* parent = toggles_parrent.get();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = parent->childCount() - 1; i >= 0; --i)
    engine::Object::Destroy(parent->GetChild(i)->gameObject());
  auto* group = parent->gameObject()->GetComponent<engine::ToggleGroup>();
  // The copies wake together once each knows its language.
  engine::Player::ConstructionScope building(engine::Player::Current());
  // The map is ordered by enum value, so Chinese (6) comes before English (10) whatever their
  // order in lang_array.
  for (const auto& [lang, index] : lang_icons) {
    engine::GameObject* copy = engine::Resources::Instantiate(toggle_prefab, parent);
    if (!copy) continue;
    copy->set_name(Languages::LanguageName(lang));
    copy->transform()->localScale = engine::Vector3::one();
    auto* toggle = copy->GetComponent<engine::Toggle>();
    if (!toggle) continue;
    if (auto* flag = dynamic_cast<engine::Image*>(toggle->targetGraphic.get()))
      flag->sprite = lang_array[index];
    if (auto* langToggle = copy->GetComponent<LangToggle>()) langToggle->lang = lang;
    if (group) toggle->set_group(group);
  }
}

}  // namespace Kelvo::Localization
