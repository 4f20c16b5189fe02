/*
 * Picks a language from the saved preference, the device name and the project settings, and passes
 * explicit changes on to LocalizationManager. The two call each other: GetLanguage asks the
 * manager, which comes back to DetectLanguage while it has no storage. Detection only reads;
 * writing the preference is left to SaveSetting.
 */
#include "framework/localization/Languages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/localization/DeviceLanguage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"

namespace Languages {

Language GetOverrideLanguage(Language target) {
  switch (target) {
    case Language::Belarusian:
    case Language::Ukrainian:
      return Language::Russian;
    case Language::Catalan:
      return Language::Spanish;
    default:
      return target;
  }
}

const std::vector<Language>& available_languages() {
  return Kelvo::KelvoSettings::settings().available_languages;
}

bool IsAvailable(Language lang) {
  return std::ranges::find(available_languages(), lang) != available_languages().end();
}

int IndexOfLocalStorage(Language lang) {
  if (lang == Language::None) return -1;
  const auto& local = Kelvo::KelvoSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  // The iterator distance is the index: with Chinese and English in the list, English gives 1.
  return found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

void SaveSetting(Language lang) {
  engine::PlayerPrefs::SetInt(kCurrentLanguagePref, static_cast<int>(lang));
  Kelvo::NextFrameCall::SavePrefs();
}

void SetLanguage(Language lang) {
  if (engine::Application::isDebugBuild())
    engine::Log::Info("Languages: SetLanguage to " + LanguageName(lang));
  // Availability is not checked here, and before Initialize the manager logs an error and ignores
  // the request.
  Kelvo::LocalizationManager::SetLanguage(lang);
}

Language GetLanguage() { return Kelvo::LocalizationManager::GetLanguage(); }

Language GetMainLanguage() {
  const auto& available = available_languages();
  if (available.empty() || std::ranges::find(available, Language::English) != available.end())
    return Language::English;
  return available.front();
}

std::string GetOSLanguage() { return Kelvo::Localization::DeviceLanguage::name(); }

Language GetSystemLanguage() {
  const std::string name = GetOSLanguage();
  if (engine::Application::isDebugBuild()) engine::Log::Info("Device language is " + name);
  // Names only: a number is no system-language name.
  for (const auto& [member, member_name] : Kelvo::EnumNames<Language>::members)
    if (Kelvo::Utils::EqualsIgnoreCase(name, member_name)) return member;
  // Whole names are compared, so "ukrainian" finds Ukrainian but "ChineseSimplified" matches no
  // member and ends here as English.
  return Language::English;
}

Language DetectLanguage(bool checkAvailable) {
  // Zero is both the default and the value of None, so a saved None counts as no choice and
  // detection goes on.
  if (const int saved = engine::PlayerPrefs::GetInt(kCurrentLanguagePref, 0); saved != 0)
    return static_cast<Language>(saved);
  const Language system = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(system)) return system;
  const Language override_lang = GetOverrideLanguage(system);
  // With Russian and English available, a Ukrainian device gets Russian through the override. With
  // German and French available, Russian fails as well and the main language is German, the first
  // entry.
  return IsAvailable(override_lang) ? override_lang : GetMainLanguage();
}

}  // namespace Languages
