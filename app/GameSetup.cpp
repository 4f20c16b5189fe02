#include "app/GameSetup.h"

#include "engine/core/SceneCatalog.h"
#include "framework/FrameworkStartup.h"

void InstallGame() {
  Kelvo::RegisterFrameworkStartup();
  // Scene 0: the framework's start-up scene; its services come up from here.
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
}
