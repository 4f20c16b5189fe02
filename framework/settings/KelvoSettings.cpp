// Loading the settings asset once per run.
#include "framework/settings/KelvoSettings.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/Resources.h"
#include "framework/settings/ProjectSettingsContainer.h"
#include "framework/settings/ProjectSettingsReader.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

std::unique_ptr<KelvoSettingsData> KelvoSettings::container;
bool KelvoSettings::isUnlockedProgress = false;

namespace {
// A new run reads the asset again.
engine::ProcessState::Entry reset([] {
  KelvoSettings::container.reset();
  KelvoSettings::isUnlockedProgress = false;
});
}  // namespace

KelvoSettingsData& KelvoSettings::settings() {
  if (!container) Init();
  return *container;
}

void KelvoSettings::Init() {
  if (auto record = engine::Resources::LoadJson("ProjectSettings")) {
    auto loaded = std::make_unique<KelvoSettingsData>();
    if (ReadProjectSettings(*record, *loaded)) {
      container = std::move(loaded);
      return;
    }
  }
  // The project ships without the asset (or it cannot be read): a record of the game module's
  // type, found by name as the editor finds it, holds the code defaults.
  ScriptableTypes<KelvoSettingsData>::Register<Linker::ProjectSettingsContainer>(
      "Kelvo.Linker.ProjectSettingsContainer");
  container = Utils::CreateScriptableAsset<KelvoSettingsData>(
      "Assets/Resources/ProjectSettings.asset", "Kelvo.Linker.ProjectSettingsContainer");
}

}  // namespace Kelvo
