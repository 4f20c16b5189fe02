// Where a language's voice clips are kept: the current language's clips and the language-neutral
// ones, by lower-case name, and the language made ready last.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "framework/localization/Language.h"
#include "framework/services/SafeEvent.h"

namespace Kelvo::Localization {

class LocalizationStorage {
 public:
  using SoundTable = std::unordered_map<std::string, engine::ClipHandle>;

  virtual ~LocalizationStorage() = default;

  // Makes the detected language ready.
  virtual void InitLanguage() = 0;
  // Makes `required_lang` ready unless it already is or is not available.
  virtual void InitLanguage(Languages::Language required_lang) = 0;
  // The ready language; before one is ready, the detected one (unchecked).
  virtual Languages::Language GetLoadedLang();
  // The current language's clip of that name, case ignored.
  virtual bool TryGetSoundLang(const std::string& name, engine::ClipHandle& clip);
  // The neutral clip of that name, case ignored. With no neutral clips at all the search ends
  // here without a clip and counts as found.
  virtual bool TryGetSoundNonLang(const std::string& name, engine::ClipHandle& clip);

  // Marks `lang` ready, requests its text table, saves the choice and raises OnLanguageLoaded.
  void SetReadyLanguage(Languages::Language lang);
  // Adds the clip under its lower-case name; a duplicate is logged and the first clip stays.
  static void AddSound(const engine::ClipHandle& clip, SoundTable& table);

  SoundTable language_sounds;
  SoundTable nonlanguage_sounds;
  Languages::Language loaded_lang = Languages::Language::None;

  static std::shared_ptr<SafeEvent<Languages::Language>> OnLanguageLoaded;
};

}  // namespace Kelvo::Localization
