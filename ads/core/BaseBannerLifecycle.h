// A banner's per-scene lifecycle: hidden when the screen darkens, decided again for the scene
// when it is fully visible, and shown only while no ordered view of a higher order is on screen.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "framework/ads/AdPosition.h"
#include "framework/ads/AdSize.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/views/IOrderedView.h"

namespace Kelvo::ADS::Core {

// A lifecycle equals every lifecycle of exactly its concrete class, so the fade screen and the
// ordered views hold at most one per class. It leaves both when deleted.
class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
 public:
  ~BaseBannerLifecycle() override;
  BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
  BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;
  bool Equals(const IFadeCallbackReceiver& other) const override;
  bool Equals(const IOrderedView& other) const override;

  // Stores position and size given (Undefined, none: keep); true when there is something to
  // refresh and ads are on. The concrete classes then pass the refresh to the interop.
  virtual bool Refresh(AdPosition new_position, std::optional<AdSize> new_size);

  // A one-shot override of the next decision: show (true), hide (false) or the scene's rule
  // (none), at that position (Undefined: the scene's) and size (none: the scene's).
  void OverrideSettings(std::optional<bool> visible, AdPosition pos,
                        std::optional<AdSize> override_size);
  // The decision for the active scene, in the editor or on a mobile device; then, everywhere,
  // the override is cleared.
  void RefreshForCurrentScene();
  // With ads on: wanted, and among the ordered views at its order.
  void Show();
  void Hide();

  bool IsVisible() const { return visible_now; }
  bool IsVisible(const std::string& scene) const;
  AdPosition GetPosition() const { return position; }
  AdPosition GetPosition(const std::string& scene) const;
  AdSize GetSize() const { return size; }
  AdSize GetSize(const std::string& scene) const;

 protected:
  // The concrete class's position and size for an empty scene name.
  BaseBannerLifecycle(AdPosition initial_position, AdSize initial_size);

  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
  virtual bool IsVisibleOnScene(const std::string& scene) const = 0;
  virtual int32_t GetVisibleOrder() const { return std::numeric_limits<int32_t>::min(); }
  virtual AdPosition GetPositionOnScene(const std::string&) const {
    return AdPosition::Bottom_Centered;
  }
  virtual AdSize GetSizeOnScene(const std::string& scene) const = 0;

  // 0 none, 1 show, −1 hide.
  int allow_next_show = 0;
  AdPosition next_show_pos = AdPosition::Undefined;
  std::optional<AdSize> next_show_size;
  bool visible_now = false;
  bool should_visible = false;
  AdPosition position;
  AdSize size;

 private:
  // Expires with the lifecycle, so that a queued decision does not outlive it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Kelvo::ADS::Core
