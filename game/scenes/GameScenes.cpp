#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"
#include "publisher/ADS_Center.h"
#include "publisher/DrumlinSdk.h"
#include "game/duel/Game2Scene.h"
#include "game/result/GameOverScene.h"
#include "game/scenes/DailyReminder.h"

namespace Kelvo {

namespace {

// The start-up scene holds the publisher bridge and its scene-ad object, which keep themselves
// across loads and must exist before the first switch, and the reminder of every start.
void BuildInitScene(engine::Scene&) {
  engine::GameObject::Create("DrumlinSdk")->AddComponent<DrumlinSdk>();
  engine::GameObject::Create("ADS_Center")->AddComponent<ADS_Center>();
  AddDailyReminder();
}

}  // namespace

void RegisterGameScenes() {
  engine::SceneCatalog::Register(SceneManagement::SceneLoaderBase::zero_scene, BuildInitScene);
  // Scenes whose content is not built yet load empty.
  for (const auto& [scene, name] : EnumNames<Scenes>::members) {
    if (scene == Scenes::None) continue;
    engine::SceneCatalog::Register(std::string(name), [](engine::Scene&) {});
  }
  engine::SceneCatalog::Register("Game2", BuildGame2Scene);
  engine::SceneCatalog::Register("GameOver", BuildGameOverScene);
}

}  // namespace Kelvo
