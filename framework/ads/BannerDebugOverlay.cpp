// The editor's banner stand-in.
#include "framework/ads/BannerDebugOverlay.h"

#include "engine/core/Application.h"
#include "framework/ads/AdUtils.h"

namespace Kelvo::ADS {

// Draws the configured banner rectangle on GUI passes in the editor, and does nothing in a player.
void BannerDebugOverlay::OnGUI() {
  if (!engine::Application::isEditor()) return;
  AdUtils::DrawBannerRectGUI(banner_size, banner_pos, aspect, color, label);
}

}  // namespace Kelvo::ADS
