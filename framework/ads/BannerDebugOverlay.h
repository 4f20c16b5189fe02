// The editor's stand-in for a banner: a translucent labelled rectangle where it would be.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ads/AdPosition.h"
#include "framework/ads/AdSize.h"

namespace Kelvo::ADS {

class BannerDebugOverlay : public engine::Component {
 public:
  // As AdUtils::DrawBannerRectGUI takes them: none is the standard banner, aspect 0 the current
  // screen's shape, a clear colour white.
  std::optional<AdSize> banner_size;
  AdPosition banner_pos = AdPosition::Bottom_Centered;
  float aspect = 0;
  engine::Color color = engine::Color::clear();
  std::string label;

  void OnGUI() override;
};

}  // namespace Kelvo::ADS
