// Banner size estimates for a screen shape and banner placement, where no real banner exists.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/ads/AdPosition.h"
#include "framework/ads/AdSize.h"

namespace Kelvo::ADS {

// Sizes and points are in screen pixels, origin at the top-left corner, y growing downwards.
class AdUtils {
 public:
  // One reference screen with the banner measured on it.
  struct BannerProp {
    float aspect;        // the screen's width / height
    float banner_scale;  // the reference banner's pixel width / 320
    engine::Vector2 resolution;

    float GetScreenScale(float width, float height) const;
    // None or the smart banner spans the current screen's width (not `screen_width`).
    engine::Vector2 GetAdSizeOnScreen(const std::optional<AdSize>& ad_size, float screen_width,
                                      float screen_height) const;
  };

  // The reference screen nearest to `aspect`; at equal distance the larger aspect.
  static const BannerProp& GetBannerProp(float aspect);
  static engine::Vector2 GetAdSizeForScreen(const std::optional<AdSize>& ad_size,
                                            float screen_width, float screen_height);
  static engine::Vector2 GetAdSizeForCurrentScreen(const std::optional<AdSize>& ad_size);
  static engine::Vector2 GetBannerTopLeftCorner(AdPosition ad_position,
                                                engine::Vector2 ad_size_px);
  // With an `aspect` other than 0 the banner is sized as on a screen of that shape, placed
  // within the current screen.
  static engine::Rect GetBannerRect(const std::optional<AdSize>& banner_size,
                                    AdPosition banner_pos, float aspect);
  // Also sets the drawing colour: `color` (white for clear) at half opacity.
  static engine::Rect GetBannerRect(const std::optional<AdSize>& banner_size,
                                    AdPosition banner_pos, float aspect, engine::Color color);
  // Draws the rectangle as a labelled button; none stands for the standard banner.
  static void DrawBannerRectGUI(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                float aspect, engine::Color color, const std::string& label);
};

}  // namespace Kelvo::ADS
