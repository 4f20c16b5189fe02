/*
 * Fills the two clip tables from the resource folders: the neutral one at construction, the
 * language one anew on each switch. Both InitLanguage forms end in InitLanguageSounds, which
 * replaces the clips and then hands the language to SetReadyLanguage.
 */
#include "framework/localization/LocalizationResources.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/localization/Languages.h"

namespace Kelvo::Localization {

LocalizationResources::LocalizationResources() {
  for (const auto& clip : engine::AudioClips::LoadAll("Sounds/NonLanguage/"))
    AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguageSounds(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Languages::Language required_lang) {
  // loaded_lang starts as None, so asking for None before the first load returns here without
  // loading.
  if (required_lang == loaded_lang) return;
  if (!Languages::IsAvailable(required_lang)) {
    engine::Log::Error("LocalizationManager: Language are not available for project " +
                       Languages::LanguageName(required_lang));
    return;
  }
  InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Languages::Language lang) {
  language_sounds.clear();
  // The member name in its own case: Chinese clips lie under Sounds/MultiLanguage/Chinese/.
  const auto clips =
      engine::AudioClips::LoadAll("Sounds/MultiLanguage/" + Languages::LanguageName(lang) + "/");
  if (engine::Application::isDebugBuild())
    engine::Log::Info("LocalizationManager: Initialization localization resources for " +
                      Languages::LanguageName(lang));
  for (const auto& clip : clips) AddSound(clip, language_sounds);
  // Comes last because it raises the event; listeners can then already find the new clips.
  SetReadyLanguage(lang);
}

}  // namespace Kelvo::Localization
