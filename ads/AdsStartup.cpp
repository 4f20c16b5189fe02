// The ad layer's start-up methods, all gated and run after the first scene.
#include "ads/AdsStartup.h"

#include "ads/ManagerGoogle.h"
#include "ads/SmallBannerLifecycle.h"
#include "framework/settings/AwakeStatic.h"

namespace Kelvo::ADS {

void RegisterAdsStartup() {
  AwakeStatic::Register("ManagerGoogle.StaticAwake", &ManagerGoogle::StaticAwake);
  AwakeStatic::Register("Kelvo.ADS.SmallBannerLifecycle.StaticAwake",
                        &SmallBannerLifecycle::StaticAwake);
}

}  // namespace Kelvo::ADS
