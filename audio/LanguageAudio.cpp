/*
 * Passes the name straight to LocalizationManager, which chooses between language and neutral
 * clip.
 */
#include "audio/LanguageAudio.h"

#include "framework/localization/LocalizationManager.h"

namespace Kelvo::Audio {

engine::ClipHandle LanguageAudio::GetSoundByName(const std::string& name, bool) {
  return LocalizationManager::GetSound(name);
}

}  // namespace Kelvo::Audio
