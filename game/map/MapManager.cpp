#include "game/map/MapManager.h"

#include <algorithm>
#include <string>

#include "game/map/MapPrefs.h"

namespace {

engine::RectTransform* LevelButtonNamed(const engine::Transform* levels, int level) {
  return dynamic_cast<engine::RectTransform*>(levels->Find(std::to_string(level)));
}

}  // namespace

void MapManager::Awake() {
  const int n = MapPrefs::kBoatLevel.GetInt();
  if (n == 0 || !Levels) return;
  engine::RectTransform* button = LevelButtonNamed(Levels.get(), n);
  if (!button) button = LevelButtonNamed(Levels.get(), n - 1);
  // Neither exists: the map stays where the scene placed it.
  if (!button) return;
  // The content is drawn at this scale, so the boat's level shows 500 units from the left.
  SetPosMap(button->anchoredPosition.x * -0.7625094f + 500);
}

void MapManager::SetPosMap(float offset) {
  if (ContentMap) ContentMap->anchoredPosition = {std::clamp(offset, -11000.0f, 0.0f), 0};
}

bool MapManager::TakeLevelTap() {
  if (levelTaken_) return false;
  levelTaken_ = true;
  return true;
}
