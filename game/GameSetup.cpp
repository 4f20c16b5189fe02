#include "game/GameSetup.h"

#include "ads/AdsStartup.h"
#include "framework/FrameworkStartup.h"
#include "framework/FrameworkTemplates.h"
#include "game/scenes/GameScenes.h"

void InstallGame() {
  Kelvo::RegisterFrameworkStartup();
  Kelvo::ADS::RegisterAdsStartup();
  Kelvo::RegisterFrameworkTemplates();
  Kelvo::RegisterGameScenes();
}
