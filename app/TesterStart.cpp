// Checking the start scene against the registered scenes and filling the value table.
#include "app/TesterStart.h"

#include <variant>

#include "engine/core/SceneCatalog.h"
#include "framework/buffer/BufferManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/levels/LevelsFolder.h"

namespace {

std::string SceneList() {
  std::string list;
  for (int i = 0; i < engine::SceneCatalog::count(); ++i)
    list += (i ? ", " : "") + engine::SceneCatalog::NameAt(i);
  return list;
}

}  // namespace

// The scene name is checked before anything is set, so a refusal leaves the start scene, the
// levels folder and the values as they were.
bool ApplyTesterStart(const PlayerOptions& options, std::string& error) {
  if (!options.startScene.empty()) {
    if (engine::SceneCatalog::IndexOf(options.startScene) < 0) {
      error = "no scene named '" + options.startScene + "'; the scenes are " + SceneList();
      return false;
    }
    Kelvo::SceneManagement::SceneLoaderBase::SetStartScene(options.startScene);
  }
  LevelsFolder::Use(options.levelsDir);
  // std::visit hands SetVar the type the value was parsed as, int, float or string. Entries are
  // set in list order, which decides when a key is given twice.
  for (const PlayerOptions::Value& entry : options.values)
    std::visit([&](const auto& value) { Kelvo::BufferManager::SetVar(entry.key, value); },
               entry.value);
  return true;
}
