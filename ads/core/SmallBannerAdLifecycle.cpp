// The small banner's lifecycle and its interop requests.
#include "ads/core/SmallBannerAdLifecycle.h"

#include "ads/ManagerGoogle.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/ServiceFade.h"

namespace Kelvo::ADS::Core {

SmallBannerAdLifecycle::SmallBannerAdLifecycle()
    : BaseBannerLifecycle(AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50) {
  // While this constructor runs, the object's class reads as SmallBannerAdLifecycle even inside a
  // derived lifecycle, so an Equals call made during AddReceiver compares it as that class.
  if (ManagerGoogle::small_banner_lifecycle) return;
  ManagerGoogle::small_banner_lifecycle = this;
  ServiceFade::AddReceiver(this);
}

SmallBannerAdLifecycle::~SmallBannerAdLifecycle() {
  // Only the registered lifecycle clears the entry; a later one leaves it alone.
  if (ManagerGoogle::small_banner_lifecycle == this)
    ManagerGoogle::small_banner_lifecycle = nullptr;
}

bool SmallBannerAdLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  // The base stores the new values first. False then means nothing was given or ads are off, and
  // the interop is not called.
  if (!BaseBannerLifecycle::Refresh(new_position, new_size)) return false;
  ManagerGoogle::LogMessage("Small banner internal refresh");
  AdsInterop::RefreshBannerAd(new_position, new_size);
  return true;
}

void SmallBannerAdLifecycle::InternalShow() {
  ManagerGoogle::LogMessage("Small banner internal shown");
  AdsInterop::ShowBannerAd(false);
}

void SmallBannerAdLifecycle::InternalHide() {
  ManagerGoogle::LogMessage("Small banner internal hided");
  AdsInterop::HideBannerAd();
}

// The base asks this only after an override and "InitScene" are dealt with, so that scene still
// shows no banner by default. Derived classes narrow the rule.
bool SmallBannerAdLifecycle::IsVisibleOnScene(const std::string&) const { return true; }

AdSize SmallBannerAdLifecycle::GetSizeOnScene(const std::string&) const {
  return AdSize::Standard_banner_320x50;
}

}  // namespace Kelvo::ADS::Core
