// Loading the settings asset once per run.
#include "framework/settings/KelvoSettings.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/Resources.h"
#include "framework/settings/ProjectSettingsContainer.h"
#include "framework/settings/ProjectSettingsReader.h"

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
  // The project ships without the asset (or it cannot be read): the code defaults serve.
  container = std::make_unique<Linker::ProjectSettingsContainer>();
}

}  // namespace Kelvo
