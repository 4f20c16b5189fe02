// The ads manager behind the ads interop: it shows, hides and reports the ads themselves.
#pragma once

#include <memory>
#include <vector>

#include "framework/ads/AdType.h"
#include "framework/ads/IAdStatus.h"

namespace Kelvo::ADS {

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;
  // Called once, by the ads facade, when it first finds the manager.
  virtual void InitAds(bool ads_enabled) = 0;
  // True when the ad is being shown. For an interstitial or rewarded video the manager then
  // reports its life through the interop's notifications, on the main thread; after false it
  // reports nothing.
  virtual bool ShowAd(AdType type) = 0;
  virtual bool HideAd(AdType type) = 0;
  virtual bool IsAdLoaded(AdType type) = 0;
  virtual void SetConsent(bool consent) = 0;
  // One status per provider configured for the type.
  virtual std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType type) = 0;
};

}  // namespace Kelvo::ADS
