// The level editor scene's catalogue: the templates its cells anchor and the pictures it shows,
// each array indexed by the level file's enumeration.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelGenerator;

class MainEditorLevelController : public engine::Component {
 public:
  // The editor scene's catalogue while it is awake.
  static engine::Ref<MainEditorLevelController> instance;

  engine::Ref<LevelGenerator> Generator;
  // Template paths by `TypeTreasure` and `TypeStone`; index 0 (None) is never made.
  std::vector<std::string> PrefabTreasure;
  std::vector<std::string> PrefabStone;
  // Sprite names by `Background` and `ImageForLvl`.
  std::vector<std::string> BackSprite;
  std::vector<std::string> ImageLvl;

  void Awake() override { instance = this; }
};
