// Banner size estimates from reference screens, and banner placement.
#include "framework/ads/AdUtils.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/GUI.h"

namespace Kelvo::ADS {

namespace {

using BannerProp = AdUtils::BannerProp;

// Estimates a banner's size in pixels and its place on the screen without a real ad. The screen's
// aspect picks the nearest entry of a small table of reference screens, that entry's scale turns
// the ad size into pixels, and the position then gives the top-left corner. GetBannerRect chains
// these steps for the current screen, and the debug drawing builds on it.
BannerProp Reference(float width, float height, float banner_width) {
  return {width / height, banner_width / 320.0f, {width, height}};
}

// In ascending aspect; only the reference banner's width counts.
const std::vector<BannerProp>& banner_aspects() {
  // Built on first use and kept for the run, so the references GetBannerProp returns stay valid.
  // Its search relies on the ascending order, so a new entry must go in by aspect.
  static const std::vector<BannerProp> list = {
      Reference(2048, 1536, 640),
      Reference(800, 480, 480),
      Reference(1920, 1080, 960 * 1.1f),
      Reference(1280, 640, 640),
      Reference(1110, 540, 480 * 1.1f),
  };
  return list;
}

float ScreenWidth() { return static_cast<float>(engine::Screen::width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

}  // namespace

float BannerProp::GetScreenScale(float width, float height) const {
  // Compares longer side with longer side, so a portrait screen scales like the same screen in
  // landscape.
  return std::max(width, height) / std::max(resolution.x, resolution.y);
}

engine::Vector2 BannerProp::GetAdSizeOnScreen(const std::optional<AdSize>& ad_size,
                                              float screen_width, float screen_height) const {
  // On a 1600 x 960 screen the 800 x 480 entry gives 2 * 1.5 = 3, so 320 x 50 becomes 960 x 150
  // and a smart banner is 120 high.
  const float scale = GetScreenScale(screen_width, screen_height) * banner_scale;
  if (!ad_size || *ad_size == AdSize::Smart_banner) return {ScreenWidth(), scale * 40};
  return {ad_size->w * scale, ad_size->h * scale};
}

const BannerProp& AdUtils::GetBannerProp(float aspect) {
  const auto& list = banner_aspects();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].aspect < aspect) continue;
    // The entry before is the last one below `aspect`. For 1.7 that is 800 x 480 (1.667), which is
    // nearer than 1920 x 1080 (1.778) and wins. The strict comparison leaves a tie to the larger
    // aspect.
    if (i > 0 && aspect - list[i - 1].aspect < list[i].aspect - aspect) return list[i - 1];
    return list[i];
  }
  return list.back();
}

engine::Vector2 AdUtils::GetAdSizeForScreen(const std::optional<AdSize>& ad_size,
                                            float screen_width, float screen_height) {
  // Longer side over shorter, because the reference screens are all landscape.
  const float aspect =
      std::max(screen_width, screen_height) / std::min(screen_width, screen_height);
  return GetBannerProp(aspect).GetAdSizeOnScreen(ad_size, screen_width, screen_height);
}

engine::Vector2 AdUtils::GetAdSizeForCurrentScreen(const std::optional<AdSize>& ad_size) {
  return GetAdSizeForScreen(ad_size, ScreenWidth(), ScreenHeight());
}

engine::Vector2 AdUtils::GetBannerTopLeftCorner(AdPosition ad_position,
                                                engine::Vector2 ad_size_px) {
  const float W = ScreenWidth(), H = ScreenHeight();
  const float w = ad_size_px.x, h = ad_size_px.y;
  switch (ad_position) {
    case AdPosition::Top_Centered: return {W / 2 - w / 2, 0};
    case AdPosition::Top_Left: return {0, 0};
    case AdPosition::Top_Right: return {W - w, 0};
    case AdPosition::Bottom_Centered: return {W / 2 - w / 2, H - h};
    case AdPosition::Bottom_Left: return {0, H - h};
    case AdPosition::Bottom_Right: return {W - w, H - h};
    case AdPosition::Middle_Centered: return {W / 2 - w / 2, H / 2 - h / 2};
    case AdPosition::Middle_Left: return {0, H / 2 - h / 2};
    case AdPosition::Middle_Right: return {W - w, H / 2 - h / 2};
    case AdPosition::Undefined: break;
  }
  // An undefined position falls back to the top-left corner.
  return {0, 0};
}

engine::Rect AdUtils::GetBannerRect(const std::optional<AdSize>& banner_size,
                                    AdPosition banner_pos, float aspect) {
  const engine::Vector2 size =
      aspect != 0 ? GetBannerProp(aspect).GetAdSizeOnScreen(banner_size, ScreenWidth(),
                                                            ScreenHeight())
                  : GetAdSizeForCurrentScreen(banner_size);
  const engine::Vector2 corner = GetBannerTopLeftCorner(banner_pos, size);
  return {corner.x, corner.y, size.x, size.y};
}

engine::Rect AdUtils::GetBannerRect(const std::optional<AdSize>& banner_size,
                                    AdPosition banner_pos, float aspect, engine::Color color) {
  engine::Color drawn = color == engine::Color::clear() ? engine::Color::white() : color;
  drawn.a = 0.5f;
  // This is shared GUI state and stays set after the return; the button in DrawBannerRectGUI
  // relies on it.
  engine::GUI::color = drawn;
  return GetBannerRect(banner_size, banner_pos, aspect);
}

void AdUtils::DrawBannerRectGUI(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                float aspect, engine::Color color, const std::string& label) {
  // Resolved before the size estimate, which would otherwise treat none as a full-width smart
  // banner.
  const AdSize size = banner_size.value_or(AdSize::Standard_banner_320x50);
  const engine::Rect rect = GetBannerRect(size, banner_pos, aspect, color);
  engine::GUI::Button(rect, label + size.ToString() +
                                "\nDebug content overlap at\n800x480 and 2960x1440 resolutions");
}

}  // namespace Kelvo::ADS
