// Choosing the game's language: the saved choice, the device language, the project's available
// languages and a small override map; and saving the choice.
#pragma once

#include <string>
#include <vector>

#include "framework/localization/Language.h"

namespace Languages {

// The preference holding the Language value of the last language made ready; 0: none saved.
inline constexpr const char* kCurrentLanguagePref = "CurrentLanguage";

// Belarusian and Ukrainian → Russian, Catalan → Spanish; every other value unchanged.
Language GetOverrideLanguage(Language target);
// The settings' available_languages.
const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
// The index of the first equal entry of localized_local_storage; -1 for None or an absent one.
int IndexOfLocalStorage(Language lang);
// Writes the choice and queues one preference save for the next frame.
void SaveSetting(Language lang);
// Loads the language's clips and text table (when available) and saves it.
void SetLanguage(Language lang);
Language GetLanguage();
// English when the available list is empty or holds English; otherwise its first entry.
Language GetMainLanguage();
// The device's system-language name as the platform reports it.
std::string GetOSLanguage();
// The device language as a member, its name matched ignoring case; English for any other name.
Language GetSystemLanguage();
// A saved choice as it is (unchecked); else the device language, which with checkAvailable falls
// back to its override and then to the main language when it is not available.
Language DetectLanguage(bool checkAvailable);

}  // namespace Languages
