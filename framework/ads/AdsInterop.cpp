// The ads interop's requests, notifications and events.
#include "framework/ads/AdsInterop.h"

#include <type_traits>
#include <utility>

#include "engine/core/ProcessState.h"
#include "framework/views/OrderedViewsManager.h"

namespace Kelvo::ADS {

namespace {

// Connects code that wants ads with the installed manager through static state. Show and hide
// requests go to the manager first, and only its acceptance raises the banner and native events or
// hides the ordered views. Refresh, enable and status calls just raise their events. For
// full-screen ads the shown notification sets a flag and the closed one clears it and brings the
// views back, so each successful show needs its close.
AdsEvent<bool> showBannerAd;
AdsEvent<> hideBannerAd;
AdsEvent<> interstitialShown;
AdsEvent<> interstitialClosed;
AdsEvent<> rewardedShown;
AdsEvent<> rewardedCompleted;
AdsEvent<> rewardedClosed;

// Takes the listener type from the list itself, so the two wrappers below serve lists with and
// without arguments.
template <auto& event>
using CallOf = typename std::remove_reference_t<decltype(event)>::Call;

// The list is a template argument, so each instantiation is a plain function bound to one list,
// which is what the accessors below are given.
template <auto& event>
void Subscribe(CallOf<event> call) {
  event += std::move(call);
}

template <auto& event>
void Unsubscribe(const CallOf<event>& call) {
  event -= call;
}

bool Manager(AdType type, bool (IAdsManager::*call)(AdType)) {
  // Without a manager this is false, the same answer as a refusal, so callers need only one check.
  // The member pointer lets show and hide requests share it.
  return AdsInterop::manager && (*AdsInterop::manager.*call)(type);
}

bool ShowFullScreen(AdType type) {
  if (!Manager(type, &IAdsManager::ShowAd)) return false;
  // Hidden only once the manager has accepted: after a refusal the views stay as they were. The
  // shown flag is left to the notifications.
  OrderedViewsManager::SetVisibility(false);
  return true;
}

// Close listeners still see the flag set; the views and the flag come back after them.
void Closed(const AdsEvent<>& event, bool& shown) {
  // Invoke catches what a listener throws, so a failing listener does not keep the views hidden or
  // the flag set.
  event.Invoke();
  OrderedViewsManager::SetVisibility(true);
  shown = false;
}

}  // namespace

const EventAccessor<bool> AdsInterop::OnShowBannerAd{&Subscribe<showBannerAd>,
                                                     &Unsubscribe<showBannerAd>};
AdsEvent<bool> AdsInterop::OnShowNativeAd;
const EventAccessor<> AdsInterop::OnHideBannerAd{&Subscribe<hideBannerAd>,
                                                 &Unsubscribe<hideBannerAd>};
AdsEvent<> AdsInterop::OnHideNativeAd;
std::shared_ptr<SafeEvent<AdPosition, std::optional<AdSize>>> AdsInterop::OnRefreshBannerAd;
std::shared_ptr<SafeEvent<AdPosition, std::optional<AdSize>>> AdsInterop::OnRefreshNativeAd;
std::shared_ptr<SafeEvent<bool>> AdsInterop::OnAdsEnabled;
const EventAccessor<> AdsInterop::OnInterstitialShown{&Subscribe<interstitialShown>,
                                                      &Unsubscribe<interstitialShown>};
const EventAccessor<> AdsInterop::OnInterstitialClosed{&Subscribe<interstitialClosed>,
                                                       &Unsubscribe<interstitialClosed>};
const EventAccessor<> AdsInterop::OnRewardedShown{&Subscribe<rewardedShown>,
                                                  &Unsubscribe<rewardedShown>};
const EventAccessor<> AdsInterop::OnRewardedCompleted{&Subscribe<rewardedCompleted>,
                                                      &Unsubscribe<rewardedCompleted>};
const EventAccessor<> AdsInterop::OnRewardedClosed{&Subscribe<rewardedClosed>,
                                                   &Unsubscribe<rewardedClosed>};
std::shared_ptr<SafeEvent<AdType, const std::string&, bool>> AdsInterop::OnStatusChanged;
bool AdsInterop::interstitial_shown = false;
bool AdsInterop::rewarded_shown = false;
std::shared_ptr<IAdsManager> AdsInterop::manager;

namespace {
// Puts the mutable statics of this file back to their initial values; a new event or flag has to
// be added here too. The loop takes the lists without arguments, while the two bool lists have
// another type and are cleared separately.
engine::ProcessState::Entry reset([] {
  for (auto* event : {&hideBannerAd, &interstitialShown, &interstitialClosed, &rewardedShown,
                      &rewardedCompleted, &rewardedClosed, &AdsInterop::OnHideNativeAd})
    event->Clear();
  showBannerAd.Clear();
  AdsInterop::OnShowNativeAd.Clear();
  AdsInterop::OnRefreshBannerAd.reset();
  AdsInterop::OnRefreshNativeAd.reset();
  AdsInterop::OnAdsEnabled.reset();
  AdsInterop::OnStatusChanged.reset();
  AdsInterop::interstitial_shown = false;
  AdsInterop::rewarded_shown = false;
  AdsInterop::manager.reset();
});
}  // namespace

void AdsInterop::InitialiseAds(bool ads_enabled) {
  if (manager) manager->InitAds(ads_enabled);
}

void AdsInterop::ShowBannerAd(bool not_used_arg) {
  // The argument reaches the listeners only; the manager is told just the ad type.
  if (Manager(AdType::Small, &IAdsManager::ShowAd)) showBannerAd.Invoke(not_used_arg);
}

void AdsInterop::HideBannerAd() {
  if (Manager(AdType::Small, &IAdsManager::HideAd)) hideBannerAd.Invoke();
}

void AdsInterop::RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size) {
  // Null until something subscribes, and then the request has no effect. The manager is not asked.
  if (OnRefreshBannerAd) OnRefreshBannerAd->Invoke(ad_pos, ad_size);
}

void AdsInterop::ShowNativeAd(bool not_used_arg) {
  if (Manager(AdType::Native, &IAdsManager::ShowAd)) OnShowNativeAd.Invoke(not_used_arg);
}

void AdsInterop::HideNativeAd() {
  if (Manager(AdType::Native, &IAdsManager::HideAd)) OnHideNativeAd.Invoke();
}

void AdsInterop::RefreshNativeAd(AdPosition ad_pos, std::optional<AdSize> ad_size) {
  if (OnRefreshNativeAd) OnRefreshNativeAd->Invoke(ad_pos, ad_size);
}

bool AdsInterop::ShowInterstitialAd() { return ShowFullScreen(AdType::Interstitial); }

bool AdsInterop::ShowRewarded() { return ShowFullScreen(AdType::Rewarded); }

void AdsInterop::EnableAds(bool enabled) {
  // Reaches subscribers only; the manager gets its enabled state from InitialiseAds.
  if (OnAdsEnabled) OnAdsEnabled->Invoke(enabled);
}

void AdsInterop::SetConsent(bool consent) {
  if (manager) manager->SetConsent(consent);
}

void AdsInterop::InterstitialShown() {
  // Set before the event, so that listeners already see the ad as shown.
  interstitial_shown = true;
  interstitialShown.Invoke();
}

void AdsInterop::InterstitialClosed() { Closed(interstitialClosed, interstitial_shown); }

void AdsInterop::RewardedShown() {
  rewarded_shown = true;
  rewardedShown.Invoke();
}

// Completion changes neither the flag nor the views, because the ad counts as shown until
// RewardedClosed.
void AdsInterop::RewardedCompleted() { rewardedCompleted.Invoke(); }

void AdsInterop::RewardedClosed() { Closed(rewardedClosed, rewarded_shown); }

void AdsInterop::SetStatus(AdType type, const std::string& label, bool available) {
  if (OnStatusChanged) OnStatusChanged->Invoke(type, label, available);
}

}  // namespace Kelvo::ADS
