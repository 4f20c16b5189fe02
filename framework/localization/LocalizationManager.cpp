/*
 * Holds the current storage and text table and answers text, sound and language queries from them.
 * Initialize supplies the storage, and language changes are forwarded to it. Text tables load
 * separately: InitLanguageText starts a loader, whose callback later replaces the table, so the
 * old table keeps answering until then. Before either exists, queries return a fallback and some
 * also log an error.
 */
#include "framework/localization/LocalizationManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LoadableLangText.h"
#include "framework/settings/KelvoSettings.h"

namespace Kelvo {

using Languages::Language;
using Localization::LocalizationStorage;

std::shared_ptr<Localization::LocalizationText> LocalizationManager::localization_text;
std::shared_ptr<LocalizationStorage> LocalizationManager::storage;

namespace {

engine::ProcessState::Entry reset([] {
  LocalizationManager::localization_text.reset();
  LocalizationManager::storage.reset();
});

// The listener list belongs to LocalizationStorage; the accessor below maps += and -= to these two
// functions, so listeners can be added before any storage exists and are kept when it is replaced.
void Subscribe(Listener<Language> call) {
  LocalizationStorage::OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded + std::move(call);
}

void Unsubscribe(const Listener<Language>& call) {
  LocalizationStorage::OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded - call;
}

}  // namespace

const EventAccessor<Language> LocalizationManager::OnLanguageLoaded{&Subscribe, &Unsubscribe};

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler,
                                     Language target) {
  // Set before InitLanguage, so a query made during that call already reaches the new storage. It
  // is used at once and must not be null.
  storage = std::move(storage_handler);
  if (target == Language::None)
    storage->InitLanguage();
  else
    storage->InitLanguage(target);
}

void LocalizationManager::SetLanguage(Language lang) {
  // Asked before start-up made a storage: nothing to load into.
  if (!storage) {
    engine::Log::Error("LocalizationManager: storage is not initialized!");
    return;
  }
  storage->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
  // Before start-up the answer is the saved or device language, without an availability check.
  return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::InitLanguageText(Language lang) {
  const KelvoSettingsData& settings = KelvoSettings::settings();
  if (settings.locale_text_format == TextFormat::none) return;
  // Compares with the language actually loaded, so asking again for the same one starts no second
  // load.
  if (localization_text && localization_text->loaded_lang == lang) return;
  auto loader = std::make_shared<Localization::LoadableLangText>(
      settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler, lang);
  loader->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(
    std::shared_ptr<Localization::LocalizationText> result, bool successfully, Language lang) {
  if (successfully) {
    localization_text = std::move(result);
    // The table is tagged with the language of this load. If French fails and English is loaded
    // instead, the tag is English, so a later request for French tries again.
    localization_text->loaded_lang = lang;
    return;
  }
  // The main language is tried once after another one fails. When the main language itself fails,
  // the condition is false and the chain ends, leaving any earlier table in place.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
  engine::Log::Warning("LocalizationManager: Text file for " + Languages::LanguageName(lang) +
                       " not found !");
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
  // Without a table the caller's default is returned silently, unlike the overload below, which
  // logs an error and returns a visible marker.
  return localization_text ? localization_text->Item(key, defValue) : defValue;
}

std::string LocalizationManager::GetString(const std::string& key) {
  if (localization_text) return localization_text->Item(key, "");
  if (KelvoSettings::settings().locale_text_format == TextFormat::none)
    engine::Log::Error(
        "LocalizationManager: Localization Text format is not selected! You can select format in "
        "Window/KelvoSettings/Resource. Impossible to get a string [" +
        key + "].");
  else
    engine::Log::Error("LocalizationManager: Impossible to get a string [" + key +
                       "]. LocalizationText is empty now!");
  return "####";
}

engine::ClipHandle LocalizationManager::GetSound(const std::string& name) {
  if (!storage) {
    engine::Log::Error("LocalizationManager: storage is not initialized!");
    return nullptr;
  }
  engine::ClipHandle clip;
  // The language's own sound comes first; the common one is looked up when that fails.
  if (storage->TryGetSoundLang(name, clip) || storage->TryGetSoundNonLang(name, clip)) return clip;
  engine::Log::Error("LocalizationManager: Sound [" + name + "] not found!");
  return nullptr;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ".xml";
    default:
      // Other formats add nothing, so the address is requested as it stands.
      return "";
  }
}

}  // namespace Kelvo
