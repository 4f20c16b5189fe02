// The language storage filled from the packed resource folder: neutral clips from
// "Sounds/NonLanguage/", each language's clips from "Sounds/MultiLanguage/<Language>/".
#pragma once

#include "framework/localization/LocalizationStorage.h"

namespace Kelvo::Localization {

class LocalizationResources : public LocalizationStorage {
 public:
  // Loads the neutral clips.
  LocalizationResources();

  void InitLanguage() override;
  // An unavailable language is logged and changes nothing.
  void InitLanguage(Languages::Language required_lang) override;

 private:
  void InitLanguageSounds(Languages::Language lang);
};

}  // namespace Kelvo::Localization
