// A UI text that shows the translation of its key and follows every language change; a missing
// key or table leaves the text placed in the scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/localization/Language.h"

namespace Kelvo::Localization {

class LanguageTextKey : public engine::Component {
 public:
  std::string text_key;
  // Empty: the text placed in the scene, taken at the first refresh.
  std::string defaultValue;

  void OnEnable() override;
  void OnDisable() override;
  // The language is not used.
  void Refresh(Languages::Language any_lang);
};

}  // namespace Kelvo::Localization
