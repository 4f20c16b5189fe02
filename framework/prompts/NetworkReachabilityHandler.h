// Waits for a usable network before work that downloads: recommends Wi-Fi on mobile data and
// waits for a connection when there is none, with a message box, and reports the network
// situation to analytics once per run.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Kelvo {

class NetworkReachabilityHandler {
 public:
  // The player wants downloads over Wi-Fi only; true at every start.
  static bool isUseWiFiOnly;
  // The closing report has been sent in this run.
  static bool analyticsAlreadySend;

  // Never gives up waiting for a connection.
  static engine::Routine WaitAllowLoading();
  // Ends on Wi-Fi at once, on mobile data once the player declined Wi-Fi only (or Wi-Fi came),
  // and without a connection only when `IsStillWaitReachable` gives up.
  static engine::Routine WaitAllowLoading(std::function<bool()> IsStillWaitReachable);
  static bool AlwaysWaitConnetion() { return true; }
  static void WarningMessageCancel();
  static std::string LangTextWaitNetworcConnection();
  // Once per run: "Network Continue" by the reachability now.
  static void SandAnalyticsStatus();
};

}  // namespace Kelvo
