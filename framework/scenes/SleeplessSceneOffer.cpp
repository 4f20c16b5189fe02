/*
 * Supplies the set of scene names that the base class compares each switch target with, and marks
 * the class for registration under full_name.
 */
#include "framework/scenes/SleeplessSceneOffer.h"

#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/Scenes.h"
#include "framework/utils/Utils.h"

namespace Kelvo::SceneManagement {

SleeplessSceneOffer::SleeplessSceneOffer() {
  // The set holds strings, so each member is added by name.
  for (Scenes scene : {Scenes::CutScene_1, Scenes::CutScene_1_2, Scenes::CutScene_2,
                       Scenes::CutScene_3, Scenes::CutScene_4, Scenes::CutScene_5,
                       Scenes::PirateSwamp, Scenes::AnimCut, Scenes::StartAnimCut})
    Utils::Add(slepless_scenes, scene);
}

void SleeplessSceneOffer::MarkOffer() {
  InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>(full_name);
}

}  // namespace Kelvo::SceneManagement
