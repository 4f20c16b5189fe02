// Banner sizes and their pixel conversion.
#include "framework/ads/AdSize.h"

#include <fmt/format.h>

#include "engine/core/Screen.h"

namespace Kelvo::ADS {

// Prints banner sizes and converts them to floats or pixels, where none gives (0, 0).
std::string AdSize::ToString() const { return fmt::format("({} : {})", w, h); }

engine::Vector2 AdSize::ToVector2() const { return {static_cast<float>(w), static_cast<float>(h)}; }

engine::Vector2 AdSize::ConvertToPixels() const {
  const float dpi = engine::Screen::dpi();
  // At 160 dpi a unit is one pixel; at 320 dpi, 320 x 50 becomes 640 x 100.
  return {w * dpi / 160.0f, h * dpi / 160.0f};
}

engine::Vector2 AdSize::ConvertToPixels(const std::optional<AdSize>& size) {
  return size ? size->ConvertToPixels() : engine::Vector2();
}

}  // namespace Kelvo::ADS
