// The language picker's button: shows the current language's flag, following every language
// change, and can build the picker's toggles from its flags.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/localization/Language.h"

namespace Kelvo::Localization {

class LangButton : public engine::Component {
 public:
  // Flag sprites, each named after its language (case ignored).
  std::vector<std::string> lang_array;
  // Language to index in lang_array, from the sprite names.
  std::map<Languages::Language, int> lang_icons;
  engine::Ref<engine::Image> img;
  // Where SpawnToggles builds, from the template at toggle_prefab.
  engine::Ref<engine::Transform> toggles_parrent;
  std::string toggle_prefab;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ParseIcons();
  // None (logged) without a flag for the language.
  const std::string* GetLangSprite(Languages::Language lang) const;
  void SetSprite(Languages::Language lang);
  engine::Image* GetButtonImage() const { return img.get(); }
  // Replaces the children of toggles_parrent by one toggle per flag, in language order.
  void SpawnToggles();
};

}  // namespace Kelvo::Localization
