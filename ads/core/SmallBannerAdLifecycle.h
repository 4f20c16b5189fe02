// The small banner's lifecycle: a 320×50 banner at the bottom of every scene, beneath every
// other ordered view.
#pragma once

#include "ads/core/BaseBannerLifecycle.h"

namespace Kelvo::ADS::Core {

class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  // The first one registers as the facade's small banner lifecycle and as a fade receiver.
  SmallBannerAdLifecycle();
  ~SmallBannerAdLifecycle() override;

  bool Refresh(AdPosition new_position, std::optional<AdSize> new_size) override;

 protected:
  void InternalShow() override;
  void InternalHide() override;
  bool IsVisibleOnScene(const std::string& scene) const override;
  AdSize GetSizeOnScene(const std::string& scene) const override;
};

}  // namespace Kelvo::ADS::Core
