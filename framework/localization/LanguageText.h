// A UI text showing one fixed key in the current language, refreshed whenever a language loads.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "framework/localization/Language.h"
#include "framework/utils/EnumNames.h"

namespace Kelvo::Localization {

class LanguageText : public engine::Component {
 public:
  // The member's name is the text key.
  enum class AliasNames { play_btn = 0 };

  void OnEnable() override;
  void OnDisable() override;
  // Sets the object's text to the alias's text; the language is not used.
  void Refresh(Languages::Language any_lang);

  AliasNames alias = AliasNames::play_btn;
};

}  // namespace Kelvo::Localization

template <>
struct Kelvo::EnumNames<Kelvo::Localization::LanguageText::AliasNames> {
  static constexpr std::pair<Kelvo::Localization::LanguageText::AliasNames, std::string_view>
      members[] = {
          {Kelvo::Localization::LanguageText::AliasNames::play_btn, "play_btn"},
      };
};
