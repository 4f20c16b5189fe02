// The static hub between the code that wants ads and the installed ads manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/AdPosition.h"
#include "framework/ads/AdSize.h"
#include "framework/ads/AdType.h"
#include "framework/ads/AdsEvent.h"
#include "framework/ads/IAdsManager.h"
#include "framework/services/EventAccessor.h"
#include "framework/services/SafeEvent.h"

namespace Kelvo::ADS {

// Requests go down to the manager (or are only raised as events), notifications of the ad layer
// come up as events, and a full-screen ad hides the ordered views from its successful show
// until its close.
class AdsInterop {
 public:
  // The listener type of OnStatusChanged: (type, provider label, available).
  using AdStatusChanged = Listener<AdType, const std::string&, bool>;

  // Events with subscribe and unsubscribe operations (from any thread) and open callback lists
  // tell every listener even when one fails; safe events are made by their first subscription.
  static const EventAccessor<bool> OnShowBannerAd;
  static AdsEvent<bool> OnShowNativeAd;
  static const EventAccessor<> OnHideBannerAd;
  static AdsEvent<> OnHideNativeAd;
  static std::shared_ptr<SafeEvent<AdPosition, std::optional<AdSize>>> OnRefreshBannerAd;
  static std::shared_ptr<SafeEvent<AdPosition, std::optional<AdSize>>> OnRefreshNativeAd;
  static std::shared_ptr<SafeEvent<bool>> OnAdsEnabled;
  static const EventAccessor<> OnInterstitialShown;
  // Its listeners run while `interstitial_shown` still tells a real close (true) from the close
  // that the ads facade raises after a refused show (false); likewise OnRewardedClosed.
  static const EventAccessor<> OnInterstitialClosed;
  static const EventAccessor<> OnRewardedShown;
  static const EventAccessor<> OnRewardedCompleted;
  static const EventAccessor<> OnRewardedClosed;
  static std::shared_ptr<SafeEvent<AdType, const std::string&, bool>> OnStatusChanged;

  // A full-screen ad is on the screen. Main thread only, as are requests and notifications.
  static bool interstitial_shown;
  static bool rewarded_shown;
  // The installed manager; the interop never installs or replaces it.
  static std::shared_ptr<IAdsManager> manager;

  // Requests. Those passed to the manager do nothing more (and return false) without a manager
  // or when it refuses.
  static void InitialiseAds(bool ads_enabled);
  static void ShowBannerAd(bool not_used_arg);
  static void HideBannerAd();
  static void RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size);
  static void ShowNativeAd(bool not_used_arg);
  static void HideNativeAd();
  static void RefreshNativeAd(AdPosition ad_pos, std::optional<AdSize> ad_size);
  // On success the ordered views are hidden until the close notification.
  static bool ShowInterstitialAd();
  static bool ShowRewarded();
  static void EnableAds(bool enabled);
  static void SetConsent(bool consent);

  // Notifications of the ad layer.
  static void InterstitialShown();
  static void InterstitialClosed();
  static void RewardedShown();
  static void RewardedCompleted();
  static void RewardedClosed();
  static void SetStatus(AdType type, const std::string& label, bool available);
};

}  // namespace Kelvo::ADS
