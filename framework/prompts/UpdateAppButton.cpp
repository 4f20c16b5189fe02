/*
 * Keeps the button's visibility in step with the stored update state. Awake leaves it shown if an
 * update is already known on Android; otherwise it hides the object, and on Android first
 * subscribes to the version check, whose handler can show it later.
 */
#include "framework/prompts/UpdateAppButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/prompts/CheckVersionModule.h"
#include "framework/utils/ConstSettings.h"
#include "platform/UrlLauncher.h"

namespace Kelvo {

void UpdateAppButton::Awake() {
  if (engine::Application::platform() == engine::RuntimePlatform::Android) {
    if (CheckVersionModule::IsAvailableUpdateApp()) return;
    onChecked_ = Listener<const std::string&>(this, &UpdateAppButton::OnVersionChecked);
    CheckVersionModule::OnVersionChecked += onChecked_;
  }
  gameObject()->SetActive(false);
}

void UpdateAppButton::OnDestroy() {
  // The event is static and outlives the button, so the listener must be taken off; onChecked_ is
  // empty if Awake never subscribed.
  if (onChecked_) CheckVersionModule::OnVersionChecked -= onChecked_;
}

void UpdateAppButton::OnVersionChecked(const std::string&) {
  if (CheckVersionModule::IsAvailableUpdateApp()) gameObject()->SetActive(true);
}

void UpdateAppButton::OnPointerClick(const engine::PointerEventData&) {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Click Update button");
  platform::UrlLauncher::Open(ConstSettings::GetApplicationMarketURL());
}

}  // namespace Kelvo
