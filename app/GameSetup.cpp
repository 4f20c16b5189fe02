#include "app/GameSetup.h"

#include "engine/core/SceneCatalog.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"

void InstallGame() {
  Kelvo::RegisterFrameworkStartup();
  Kelvo::RegisterFrameworkTemplates();
  // Scene 0: the framework's start-up scene; its services come up from here.
  engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
}
