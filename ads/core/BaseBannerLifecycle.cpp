// The banner lifecycle's scene decision, override, show and hide, and its fade and ordered-view
// notifications.
#include "ads/core/BaseBannerLifecycle.h"

#include <typeinfo>

#include "ads/ManagerGoogle.h"
#include "engine/core/Application.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/NextFrameCall.h"
#include "framework/views/OrderedViewsManager.h"

namespace Kelvo::ADS::Core {

BaseBannerLifecycle::BaseBannerLifecycle(AdPosition initial_position, AdSize initial_size)
    : position(initial_position), size(initial_size) {
  // On a device the first decision comes with the fade screen's first fully-visible notice.
  if (engine::Application::isEditor())
    NextFrameCall::Add([this, alive = std::weak_ptr<int>(alive_)] {
      if (!alive.expired()) RefreshForCurrentScene();
    });
}

// While this destructor runs the lifecycle's class reads as this base class, which no other
// listed lifecycle has, so these remove this object only, never an equal one.
BaseBannerLifecycle::~BaseBannerLifecycle() {
  OrderedViewsManager::RemoveView(this);
  ServiceFade::RemoveReceiver(this);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() { Hide(); }

void BaseBannerLifecycle::OnScreenBecameFullyVisible() { RefreshForCurrentScene(); }

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!should_visible || visible == visible_now) return;
  visible_now = visible;
  if (visible)
    InternalShow();
  else
    InternalHide();
}

bool BaseBannerLifecycle::Equals(const IFadeCallbackReceiver& other) const {
  return typeid(other) == typeid(*this);
}

bool BaseBannerLifecycle::Equals(const IOrderedView& other) const {
  return typeid(other) == typeid(*this);
}

bool BaseBannerLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  if (new_position != AdPosition::Undefined) position = new_position;
  if (new_size)
    size = *new_size;
  else if (new_position == AdPosition::Undefined)
    return false;
  // The values are kept even while ads are off.
  return ManagerGoogle::IsAdmobEnabled();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition pos,
                                           std::optional<AdSize> override_size) {
  allow_next_show = visible ? (*visible ? 1 : -1) : 0;
  next_show_pos = pos;
  next_show_size = override_size;
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (engine::Application::isEditor() || engine::Application::isMobilePlatform()) {
    const std::string scene = SceneManagement::SceneLoaderBase::GetCurrentSceneName();
    if (IsVisible(scene)) {
      Refresh(GetPosition(scene), GetSize(scene));
      Show();
    } else {
      Hide();
    }
  }
  // An override serves exactly one decision.
  OverrideSettings(std::nullopt, AdPosition::Undefined, std::nullopt);
}

void BaseBannerLifecycle::Show() {
  if (!ManagerGoogle::IsAdmobEnabled()) return;
  should_visible = true;
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  visible_now = false;
  should_visible = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
  if (allow_next_show != 0) return allow_next_show > 0;
  if (scene == "InitScene") return false;
  return IsVisibleOnScene(scene);
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
  return next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(scene);
}

AdSize BaseBannerLifecycle::GetSize(const std::string& scene) const {
  return next_show_size ? *next_show_size : GetSizeOnScene(scene);
}

}  // namespace Kelvo::ADS::Core
