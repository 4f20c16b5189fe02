// The analytics back end for a Firebase-style service. No such service is part of the build, so
// it subscribes and delivers nothing.
#pragma once

#include <optional>
#include <string>

#include "framework/analytics/AnalyticsManager.h"

namespace Kelvo::AnalyticsLog {

class AnalyticsFirebase {
 public:
  // Start-up method after the first scene: after the gate, subscribes Log to the hub.
  static void Subscribe();
  // Sends nothing.
  static void Log(const std::string& event, const std::optional<AnalyticsManager::Fields>& fields);
};

}  // namespace Kelvo::AnalyticsLog
