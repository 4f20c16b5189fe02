// One language's toggle in the language picker: turned on by the player, it makes its language
// the game's language. A language the project does not offer never shows.
#pragma once

#include "framework/localization/Language.h"
#include "framework/widgets/ToggleButton.h"

namespace Kelvo::Localization {

class LangToggle : public ToggleButton {
 public:
  Languages::Language lang = Languages::Language::None;
  // Set once the toggle has shown the current language, so that showing it changes nothing.
  bool initialized = false;

  void Awake() override;
  void Start() override;
  void OnValueChanged(bool val) override;
};

}  // namespace Kelvo::Localization
