/*
 * Looks clips up by lower-cased name in two tables and records which language is ready. AddSound
 * lower-cases its keys the same way as Find, which is what makes lookups ignore case. A storage
 * fills the tables first and then calls SetReadyLanguage, which passes the language to the text
 * loader, the saved setting and the listeners.
 */
#include "framework/localization/LocalizationStorage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exception.h"
#include "engine/core/ProcessState.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Localization {

std::shared_ptr<SafeEvent<Languages::Language>> LocalizationStorage::OnLanguageLoaded;

namespace {
engine::ProcessState::Entry reset([] { LocalizationStorage::OnLanguageLoaded.reset(); });

bool Find(const LocalizationStorage::SoundTable& table, const std::string& name,
          engine::ClipHandle& clip) {
  const auto found = table.find(Utils::ToLower(name));
  if (found == table.end()) return false;
  clip = found->second;
  return true;
}
}  // namespace

Languages::Language LocalizationStorage::GetLoadedLang() {
  return loaded_lang == Languages::Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, engine::ClipHandle& clip) {
  return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, engine::ClipHandle& clip) {
  // Overwrites clip with null, whereas a miss in Find leaves the caller's handle as it was.
  if (nonlanguage_sounds.empty()) {
    clip = nullptr;
    return true;
  }
  return Find(nonlanguage_sounds, name, clip);
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang) {
  // Set before the calls below so that code they run already sees the new language through
  // GetLoadedLang.
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  Languages::SaveSetting(lang);
  if (OnLanguageLoaded) OnLanguageLoaded->Invoke(lang);
}

void LocalizationStorage::AddSound(const engine::ClipHandle& clip, SoundTable& table) {
  const std::string key = Utils::ToLower(clip->name());
  // try_emplace leaves an existing entry untouched: "Hit" and then "hit" share the key "hit", and
  // the second insertion fails.
  if (table.try_emplace(key, clip).second) return;
  Utils::LogException(
      engine::ArgumentException("An item with the same key has already been added. Key: " + key),
      "LocalizationManager: Can't add sound [" + clip->name() + "]");
}

}  // namespace Kelvo::Localization
