// The web-analytics back end: present for its callers, with every operation empty.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/analytics/AnalyticsManager.h"

namespace Kelvo::AnalyticsLog {

class GoogleAnalytics {
 public:
  // Start-up method before the first scene, not gated: there is nothing to start.
  static void StaticAwake() {}
  static void LogScreen(const std::string& /*title*/) {}
  static void LogEvent(const std::string& /*category*/, const std::string& /*action*/,
                       const std::string& /*label*/, int /*value*/) {}
  static void LogError(const std::string& /*description*/, bool /*isFatal*/) {}
  static void Log(const std::string& /*event*/,
                  const std::optional<AnalyticsManager::Fields>& /*fields*/) {}
  static std::optional<std::string> GetAnalyticsID() { return std::nullopt; }
  static std::string GetPlatform() { return "a"; }
  // A routine that ends at once.
  static engine::Routine Process(std::string url);
};

}  // namespace Kelvo::AnalyticsLog
