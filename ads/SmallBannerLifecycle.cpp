// The game's small banner lifecycle and its start-up.
#include "ads/SmallBannerLifecycle.h"

#include <memory>
#include <vector>

#include "engine/core/ProcessState.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/Scenes.h"
#include "framework/settings/AwakeStatic.h"
#include "framework/utils/Utils.h"

namespace Kelvo::ADS {

namespace {
// The lifecycles made at start-up live for the process.
std::vector<std::unique_ptr<SmallBannerLifecycle>> made;
engine::ProcessState::Entry reset([] { made.clear(); });
}  // namespace

SmallBannerLifecycle::SmallBannerLifecycle() {
  for (Scenes scene : {Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::GameOver,
                       Scenes::StartAnimCut, Scenes::AnimCut, Scenes::CutScene_1,
                       Scenes::CutScene_1_2, Scenes::CutScene_2, Scenes::CutScene_3,
                       Scenes::CutScene_4, Scenes::CutScene_5, Scenes::PirateSwamp, Scenes::Map})
    Utils::Add(not_allowed_scenes, scene);
}

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done("Kelvo.ADS.SmallBannerLifecycle");
  // Its construction lists it with the fade screen.
  made.push_back(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) const {
  return !not_allowed_scenes.contains(scene);
}

}  // namespace Kelvo::ADS
