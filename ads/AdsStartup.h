// Registers the ad layer's start-up methods with the engine, before a Player boots.
#pragma once

namespace Kelvo::ADS {

void RegisterAdsStartup();

}  // namespace Kelvo::ADS
