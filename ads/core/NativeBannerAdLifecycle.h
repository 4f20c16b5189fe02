// The big native banner's lifecycle: 320×80, shown on no scene unless overridden; in single-ad
// mode it sits above the small banner, which then yields to it.
#pragma once

#include "ads/core/BaseBannerLifecycle.h"

namespace Kelvo::ADS::Core {

class NativeBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  // The first one registers as the facade's native banner lifecycle and as a fade receiver.
  NativeBannerAdLifecycle();
  ~NativeBannerAdLifecycle() override;

  bool Refresh(AdPosition new_position, std::optional<AdSize> new_size) override;

 protected:
  void InternalShow() override;
  void InternalHide() override;
  bool IsVisibleOnScene(const std::string& scene) const override;
  int32_t GetVisibleOrder() const override;
  AdSize GetSizeOnScene(const std::string& scene) const override;
};

}  // namespace Kelvo::ADS::Core
