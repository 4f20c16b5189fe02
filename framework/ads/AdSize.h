// A banner size in density-independent units, the standard sizes and their pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Kelvo::ADS {

// Sizes are values: passing one on passes an equal size, and "none" is an empty optional, so
// that equality holds as for shared size records (same or equal sizes are equal, none equals
// only none).
class AdSize {
 public:
  int32_t w;
  int32_t h;

  constexpr AdSize(int32_t w, int32_t h) : w(w), h(h) {}

  static const AdSize Smart_banner;  // stands for a full-width banner
  static const AdSize Standard_banner_320x50;
  static const AdSize Large_banner_320x100;
  static const AdSize IAB_medium_rectangle_300x250;
  static const AdSize IAB_fullsize_banner_468x60;
  static const AdSize IAB_leaderboard_728x90;
  static const AdSize IAB_SkyScraper_160x600;
  static const AdSize Native_banner_minimal_320x80;

  constexpr bool operator==(const AdSize&) const = default;

  // "(320 : 50)"
  std::string ToString() const;
  engine::Vector2 ToVector2() const;
  // (w, h) × screen dpi / 160, unrounded.
  engine::Vector2 ConvertToPixels() const;
  // (0, 0) for none.
  static engine::Vector2 ConvertToPixels(const std::optional<AdSize>& size);
};

inline constexpr AdSize AdSize::Smart_banner{1, 1};
inline constexpr AdSize AdSize::Standard_banner_320x50{320, 50};
inline constexpr AdSize AdSize::Large_banner_320x100{320, 100};
inline constexpr AdSize AdSize::IAB_medium_rectangle_300x250{300, 250};
inline constexpr AdSize AdSize::IAB_fullsize_banner_468x60{468, 60};
inline constexpr AdSize AdSize::IAB_leaderboard_728x90{728, 90};
inline constexpr AdSize AdSize::IAB_SkyScraper_160x600{160, 600};
inline constexpr AdSize AdSize::Native_banner_minimal_320x80{320, 80};

}  // namespace Kelvo::ADS
