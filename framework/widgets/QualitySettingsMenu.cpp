// The quality-level picker and its start-up step.
#include "framework/widgets/QualitySettingsMenu.h"

#include "engine/core/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/NextFrameCall.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo {

void QualitySettingsMenu::StaticAwake() {
  AwakeStatic::Done("QualitySettingsMenu");
  const int current = engine::QualitySettings::GetQualityLevel();
  const int saved = engine::PlayerPrefs::GetInt(kLevelPref, current);
  if (saved != current) engine::QualitySettings::SetQualityLevel(saved, false);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
  return engine::QualitySettings::names().at(level);
}

void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = level;
  // With a single level there is no share to show; the bar stands full for the only level.
  const float share = levelCount > 0 ? static_cast<float>(level) / levelCount : 1.0f;
  if (fillProgress) fillProgress->anchorMax = {share, 1};
  if (levelName) levelName->text = GetLevelName(level);
  engine::PlayerPrefs::SetInt(kLevelPref, level);
  NextFrameCall::SavePrefs();
}

void QualitySettingsMenu::IncreaseLevel(const engine::PointerEventData&) {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(const engine::PointerEventData&) {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

void QualitySettingsMenu::Awake() {
  levelCount = static_cast<int32_t>(engine::QualitySettings::names().size()) - 1;
  // The buttons may outlive the menu; a late click then does nothing.
  const engine::Ref<QualitySettingsMenu> self(this);
  if (increaseLevel)
    increaseLevel->click += [self](const engine::PointerEventData& data) {
      if (self) self->IncreaseLevel(data);
    };
  if (decreaseLevel)
    decreaseLevel->click += [self](const engine::PointerEventData& data) {
      if (self) self->DecreseLevel(data);
    };
}

void QualitySettingsMenu::OnEnable() { SetLevel(engine::QualitySettings::GetQualityLevel()); }

void QualitySettingsMenu::OnDisable() {
  engine::QualitySettings::SetQualityLevel(targetLevel, true);
}

}  // namespace Kelvo
