/*
 * Holds a caller's routine until the network may be used, by polling the reachability once a
 * frame. WaitAllowLoading picks a wait by the present state, shows a box for it, and judges the
 * state afresh when that wait ends. The box's buttons do not talk to the routine directly: they
 * change the shared isUseWiFiOnly, which the routine polls. An opening report to analytics is
 * paired with a closing one when the wait is over.
 */
#include "framework/prompts/NetworkReachabilityHandler.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/WarningPanel.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Kelvo {

namespace {

using engine::NetworkReachability;

engine::ProcessState::Entry reset([] {
  NetworkReachabilityHandler::isUseWiFiOnly = true;
  NetworkReachabilityHandler::analyticsAlreadySend = false;
});

NetworkReachability Reach() { return engine::Application::internetReachability(); }
bool IsRussian() { return LocalizationManager::GetLanguage() == Languages::Language::Russian; }

const char* ReachName(NetworkReachability reach) {
  switch (reach) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "WIFI";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "Mobile";
    default:
      return "not connected";
  }
}

// The Wi-Fi recommendation: accept keeps the check box's choice, cancel drops Wi-Fi only.
engine::Ref<WarningPanel> ShowWiFiOnly() {
  const bool russian = IsRussian();
  WarningPanel* box = WarningPanel::Show(
      russian ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only",
      true, true);
  const engine::Ref<WarningPanel> kept(box);
  // Accepting with the box ticked leaves isUseWiFiOnly true, so the caller goes on waiting for
  // Wi-Fi; unticked, it ends the wait as cancel does. If the toggle cannot be read, the flag keeps
  // its value.
  box->SetToggle(russian ? "Использовать WiFi сеть" : "Using WiFi only", nullptr, true)
      ->OnAccept(
          [kept] {
            bool wifiOnly = true;
            if (kept && kept->TryGetToggleValue(wifiOnly))
              NetworkReachabilityHandler::isUseWiFiOnly = wifiOnly;
          },
          true)
      ->OnCancel(&NetworkReachabilityHandler::WarningMessageCancel, true);
  return kept;
}

}  // namespace

bool NetworkReachabilityHandler::isUseWiFiOnly = true;
bool NetworkReachabilityHandler::analyticsAlreadySend = false;

engine::Routine NetworkReachabilityHandler::WaitAllowLoading() {
  return WaitAllowLoading(&AlwaysWaitConnetion);
}

// The callback is taken by value so that it lives in the routine across frames. It is called again
// on each frame without a connection, and must not be empty then.
engine::Routine NetworkReachabilityHandler::WaitAllowLoading(
    std::function<bool()> IsStillWaitReachable) {
  engine::Ref<WarningPanel> box;
  bool reportDue = false;
  // A wait that begins on Wi-Fi sends neither report and leaves the flag unset, so a later wait on
  // mobile data can still report.
  if (!analyticsAlreadySend && Reach() != NetworkReachability::ReachableViaLocalAreaNetwork) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "Network Status",
                          std::string(ReachName(Reach())));
    reportDue = true;
  }
  // Each wait may end in another state that needs its own answer. When mobile data replaces no
  // connection, the next turn shows the Wi-Fi recommendation; after the player cancels that, the
  // turn after it leaves the loop.
  while (true) {
    const NetworkReachability reach = Reach();
    if (reach == NetworkReachability::ReachableViaCarrierDataNetwork && isUseWiFiOnly) {
      box = ShowWiFiOnly();
      // Losing mobile data here does not end this wait; only Wi-Fi or the player's choice does.
      while (isUseWiFiOnly && Reach() != NetworkReachability::ReachableViaLocalAreaNetwork)
        co_yield engine::NextFrame();
    } else if (reach == NetworkReachability::NotReachable && IsStillWaitReachable()) {
      // Outside a level load the wait is silent and box stays empty, hence the test before hiding
      // it.
      if (SceneManagement::SceneLoaderBase::IsLoadingLevel())
        box = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true);
      while (IsStillWaitReachable() && Reach() == NetworkReachability::NotReachable)
        co_yield engine::NextFrame();
    } else {
      break;
    }
    if (box) box->HideMessage();
    box.reset();
  }
  if (reportDue) SandAnalyticsStatus();
}

void NetworkReachabilityHandler::WarningMessageCancel() { isUseWiFiOnly = false; }

std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
  return IsRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

void NetworkReachabilityHandler::SandAnalyticsStatus() {
  if (analyticsAlreadySend) return;
  analyticsAlreadySend = true;
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "Network Continue",
                        std::string(ReachName(Reach())));
}

}  // namespace Kelvo
