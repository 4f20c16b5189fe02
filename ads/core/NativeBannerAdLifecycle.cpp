// The native banner's lifecycle and its interop requests.
#include "ads/core/NativeBannerAdLifecycle.h"

#include "ads/ManagerGoogle.h"
#include "framework/ads/AdsInterop.h"
#include "framework/fade/ServiceFade.h"
#include "framework/settings/KelvoSettings.h"

namespace Kelvo::ADS::Core {

NativeBannerAdLifecycle::NativeBannerAdLifecycle()
    : BaseBannerLifecycle(AdPosition::Bottom_Centered, AdSize::Native_banner_minimal_320x80) {
  // A second lifecycle leaves the first in place and gets no fade notices, so apart from the
  // editor's queued first decision it acts only when called directly.
  if (ManagerGoogle::native_banner_lifecycle) return;
  ManagerGoogle::native_banner_lifecycle = this;
  ServiceFade::AddReceiver(this);
}

NativeBannerAdLifecycle::~NativeBannerAdLifecycle() {
  // Deleting an unregistered second lifecycle must not clear the first one's entry.
  if (ManagerGoogle::native_banner_lifecycle == this)
    ManagerGoogle::native_banner_lifecycle = nullptr;
}

bool NativeBannerAdLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  if (!BaseBannerLifecycle::Refresh(new_position, new_size)) return false;
  ManagerGoogle::LogMessage("Native banner internal refresh");
  // The arguments go on as given, not the stored values: an Undefined position or an absent size
  // reaches the interop as such.
  AdsInterop::RefreshNativeAd(new_position, new_size);
  return true;
}

void NativeBannerAdLifecycle::InternalShow() {
  ManagerGoogle::LogMessage("Native banner internal shown");
  AdsInterop::ShowNativeAd(false);
}

// The base's Hide calls this even when the banner was not showing, so the interop can get a hide
// without a show before it.
void NativeBannerAdLifecycle::InternalHide() {
  ManagerGoogle::LogMessage("Native banner internal hided");
  AdsInterop::HideNativeAd();
}

bool NativeBannerAdLifecycle::IsVisibleOnScene(const std::string&) const { return false; }

int32_t NativeBannerAdLifecycle::GetVisibleOrder() const {
  // The lowest order is -2147483648, so adding 1 gives -2147483647 and cannot overflow.
  const int32_t lowest = BaseBannerLifecycle::GetVisibleOrder();
  return KelvoSettings::settings().advanced_ads_single_ad_mode ? lowest + 1 : lowest;
}

AdSize NativeBannerAdLifecycle::GetSizeOnScene(const std::string&) const {
  return AdSize::Native_banner_minimal_320x80;
}

}  // namespace Kelvo::ADS::Core
