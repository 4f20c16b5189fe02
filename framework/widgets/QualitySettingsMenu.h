// The quality-level picker: steps through the engine's levels, shows the chosen one, saves it at
// once and switches the engine to it when the menu closes; start-up restores the saved level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/PointerClickHandler.h"

namespace Kelvo {

class QualitySettingsMenu : public engine::Component {
 public:
  static constexpr const char* kLevelPref = "QualitySettingsLevel";

  engine::Ref<engine::Text> levelName;
  // Filled from the left up to the chosen level's share of the highest.
  engine::Ref<engine::RectTransform> fillProgress;
  engine::Ref<PointerClickHandler> increaseLevel;
  engine::Ref<PointerClickHandler> decreaseLevel;
  int32_t targetLevel = 0;
  int32_t levelCount = 0;  // the highest level's index

  // The start-up step: switches to the saved level, when it differs, without the expensive
  // changes.
  static void StaticAwake();

  // The engine's name of the level.
  virtual std::string GetLevelName(int level);

  // Shows `level` and saves it; the engine switches when the menu is disabled.
  void SetLevel(int level);
  void IncreaseLevel(const engine::PointerEventData& data);
  void DecreseLevel(const engine::PointerEventData& data);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo
